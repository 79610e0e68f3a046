// The settings file: read into the controls when the main window is shown, written when it closes.
#pragma once

namespace tembrix {

// Until the settings file is built, the program starts with the design defaults and stores
// nothing; the main window calls these at the points where the file is read and written.
void LoadSettings();
void SaveSettings();

}  // namespace tembrix
