// The program entry: creates the main window and the display options, whose values every run
// reads, and runs the message loop until the main window closes. The tool windows are made when
// the program first reaches them (vcl/window_on_demand.h).
#pragma once

namespace tembrix {

int ProgramMain(int argc, char* argv[]);

// The program's font and the size of check marks, which the window layouts are made for.
void SetUpLook();

// Creates the main window and the display options into their global variables; the tool windows
// follow on demand (tests create them without a loop).
void CreateAllWindows();
// Destroys every window made, the tool windows first, and clears their variables.
void DestroyAllWindows();

}  // namespace tembrix
