// Makes a Qt Widgets program report when its first window has been painted, then end at once:
// the program writes the monotonic clock's nanoseconds at that moment on standard output, so that
// whoever started it can tell how long the start took.
#pragma once

namespace tembrix {

// Call before the QApplication is created; it watches from the application's creation on.
void ReportFirstPaintAndExit();

}  // namespace tembrix
