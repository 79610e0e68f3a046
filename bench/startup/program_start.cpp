// The program's own start, as its entry runs it, up to the first paint of the main window.
#include "bench/startup/first_paint_probe.h"
#include "mainwindow/program_main.h"

int main(int argc, char* argv[]) {
  tembrix::ReportFirstPaintAndExit();
  return tembrix::ProgramMain(argc, argv);
}
