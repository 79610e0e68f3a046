// The settings file "vibration_monitoring.fil" in the program directory: the project folder, the
// data kind and format with their options, the stored options of the dialogs, the window sizes
// and the six shared fonts. It is read once, when the main window is first shown, into one model
// of all its sections; the windows take their values from the model (a tool window when it is
// made) and give them back when the main window closes, which writes the model whole. Nothing
// else reads or writes it.
#pragma once

#include <string>

namespace tembrix {

inline constexpr const char* kSettingsFileName = "vibration_monitoring.fil";
inline constexpr const char* kDimensionNotice =
    "original and working data dimension do differ - integrtion or differentiation will be done";
// Followed by the file's path on its own line.
inline constexpr const char* kSettingsNotTextMessage =
    "the settings file holds no text - it is neither read nor written\n";

// Sets the start values (no measurement, the screen scale, the fonts), finds the program
// directory, then reads the file into the model and the model into the controls of the windows
// made, as a user's changes would set them, so their handlers run. Every stored value that does not
// convert is reported now, once, in the error box, and leaves its control as it is; the other
// keys are still read. Without a file the folder tree shows the program directory and nothing
// else changes.
void LoadSettings();
// Writes the model whole, every section in its order: the keys of the windows made from the
// controls' state (a control that still shows the value the file gave it keeps the stored text),
// the keys of windows never made as they were read (their defaults where the file had none), the
// fonts, and the keys and sections the program does not know as they were. A file that cannot be
// written is reported in the error box and keeps its old content.
void SaveSettings();

// The settings file's path in the program directory.
std::string SettingsFilePath();

}  // namespace tembrix
