/*
 * Returns the main window for benchmarks, building one offscreen Qt application on the first call
 * and the windows only while none exist.
 */
#include "bench/program_windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "mainwindow/program_main.h"

namespace tembrix {

TVibration_Monitoring_Form& BenchWindows() {
  static QApplication* application = [] {
    // Set before the application is built, so no display is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tembrix_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  benchmark::DoNotOptimize(application);
  if (Vibration_Monitoring_Form == nullptr) CreateAllWindows();
  return *Vibration_Monitoring_Form;
}

}  // namespace tembrix
