// The program's windows for the benchmarks that draw: created once for the whole run on an
// offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "mainwindow/program_main.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

inline TVibration_Monitoring_Form& Windows() {
  static QApplication* application = [] {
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
