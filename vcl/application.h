// Application-wide services: the main window and the message loop, the screen cursor, and a
// single pass of the event loop so a long computation can repaint its progress.
#pragma once

namespace tembrix {

class TForm;

enum class TCursor { crDefault, crHourGlass };

// Shows `mainForm` (its OnShow runs; an error there is shown in the error box) and runs the
// message loop until the main window closes. Returns the loop's exit code.
int RunApplication(TForm& mainForm);
// The window whose closing ends the program; nullptr before RunApplication.
TForm* MainForm();
void SetMainForm(TForm* form);

// Sets the cursor shown over every window of the program.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// The hourglass while the holder works; the cursor from before again on every way out, errors
// included, so that a run inside a longer one leaves the hourglass to the outer one.
class HourglassCursor {
 public:
  HourglassCursor() : previous_(ScreenCursor()) { SetScreenCursor(TCursor::crHourGlass); }
  ~HourglassCursor() { SetScreenCursor(previous_); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  TCursor previous_;
};
// Handles the events that are waiting, once, and returns.
void ProcessMessages();

}  // namespace tembrix
