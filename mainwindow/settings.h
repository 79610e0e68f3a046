// The settings file "vibration_monitoring.fil" in the program directory: the project folder, the
// data kind and format with their options, the stored options of the dialogs, the window sizes
// and the six shared fonts. It is read into the controls when the main window is first shown, into
// a tool window's when that is made later, and written back when the main window closes; nothing
// else reads or writes it.
#pragma once

#include <string>

namespace tembrix {

inline constexpr const char* kSettingsFileName = "vibration_monitoring.fil";
inline constexpr const char* kDimensionNotice =
    "original and working data dimension do differ - integrtion or differentiation will be done";

// Sets the start values (no measurement, the screen scale, the fonts), finds the program
// directory, then reads the file into the controls as a user's changes would set them, so their
// handlers run. A value that does not convert is reported in the error box and leaves its control
// as it is; the keys after it are still read. Without a file the folder tree shows the program
// directory and nothing else changes.
void LoadSettings();
// Writes every key of the windows made from the controls' state, then the fonts; the keys of a
// window never made keep their stored values. A file that cannot be written is
// reported in the error box; the keys written before stay.
void SaveSettings();

// The settings file's path in the program directory.
std::string SettingsFilePath();

}  // namespace tembrix
