// The peak memory of the user's road with a full-size SEG-2 record (24 traces of 530000 samples):
// open the project folder, double-click the record (load, process, draw) and paint the charts.
// Runs alone in its own process, once, so that the peak is this road's and no earlier run's.
// Target: the peak above what the program held before is at most 1.6 times the sample arrays the
// record fills (channels x samples x 4 bytes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <utility>

#include "bench/bench_windows.h"
#include "bench/seg2_bench_file.h"
#include "data/vibration_funct.h"
#include "vcl/core/message_sink.h"
#include "vcl/rchart.h"

namespace tembrix {
namespace {

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"), 0 where it is missing.
double StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

// From here on VmHWM tells the peak above the memory held now.
double StartPeakWatch() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusBytes("VmRSS");
}

void BM_PeakMemoryLoadProcessDraw24x530k(benchmark::State& state) {
  // A second run in the same process finds the record loaded and its memory held: its peak
  // would tell nothing. Repetitions are runs of the program.
  static bool ran = false;
  if (std::exchange(ran, true)) {
    state.SkipWithError("one run per process: repeat the program, not the benchmark");
    return;
  }
  TVibration_Monitoring_Form& form = Windows();
  form.resize(1600, 1000);
  form.show();
  QApplication::processEvents();
  QTemporaryDir project;
  const Seg2BenchFile file(project.path().toStdString());
  MessageRecorder messages;
  double held = 0;
  for (auto _ : state) {
    held = StartPeakWatch();
    // Each step of the road is checked where it is taken: a road that stops early would leave
    // a peak that looks like a fine figure.
    if (!form.FolderTree1->SetDirectory(project.path().toStdString())) {
      state.SkipWithError("the folder tree does not show the project folder");
      break;
    }
    form.FolderTree1->UserDblClick();
    if (form.ListBox1->Items().Count() != 1) {
      state.SkipWithError("the file list does not show the record alone");
      break;
    }
    form.ListBox1->UserDblClickItem(0);
    for (TRChart* chart : form.findChildren<TRChart*>()) {
      if (chart->isVisible()) benchmark::DoNotOptimize(chart->grab());
    }
  }
  const double samples = 4.0 * NumberOfChannels * NumberOfSamples;
  const double peak = StatusBytes("VmHWM") - held;
  if (NumberOfChannels != kSeg2BenchTraces || NumberOfSamples != kSeg2BenchSamplesPerTrace) {
    state.SkipWithError("the record did not load whole");
  }
  state.counters["samples_MB"] = samples / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["peak_per_sample_byte"] = samples > 0 ? peak / samples : 0;
}
BENCHMARK(BM_PeakMemoryLoadProcessDraw24x530k)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tembrix
