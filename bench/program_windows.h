// The program's windows for the benchmarks that need them, created once per run on an offscreen
// platform.
#pragma once

#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

TVibration_Monitoring_Form& BenchWindows();

}  // namespace tembrix
