// The program entry: creates the ten windows once, in their fixed order, and runs the message
// loop until the main window closes.
#pragma once

namespace tembrix {

int ProgramMain(int argc, char* argv[]);

// The program's font and the size of check marks, which the window layouts are made for.
void SetUpLook();

// Creates the ten windows into their global variables (tests create them without a loop).
void CreateAllWindows();
// Destroys them again, in the reverse order, and clears their variables.
void DestroyAllWindows();

}  // namespace tembrix
