// The yardstick of the start: a Qt Widgets program that shows one window with a label.
#include <QApplication>
#include <QLabel>

#include "bench/startup/first_paint_probe.h"

int main(int argc, char* argv[]) {
  tembrix::ReportFirstPaintAndExit();
  QApplication application(argc, argv);
  QLabel window("Tembrix");
  window.resize(1198, 652);
  window.show();
  return QApplication::exec();
}
