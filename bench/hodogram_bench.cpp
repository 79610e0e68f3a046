// Re-plotting the hodogram for a window of 530,000 samples, the plane plot with its polarisation
// and the 3D plot with its repaint. Target: at most one frame (16 ms) each, on one core.
// Two records: an event (a decaying burst in background noise, what a monitor records) and the
// worst case, full-scale motion over the whole window.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <cmath>
#include <numbers>

#include "analysis/vibration_hodogram_form.h"
#include "bench/bench_windows.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/result_values.h"

namespace {

using namespace tembrix;

constexpr int kSamples = 530000;
constexpr float kDt = 1.0f;  // ms
constexpr double kTwoPi = 2 * std::numbers::pi;

void LoadRecord(bool fullScale) {
  ResetCurrentMeasurement();
  ResetResultValues();
  NumberOfSamples = kSamples;
  NumberOfChannels = 3;
  TimeIncrement = kDt;
  PaddedLength = NextPowerOfTwo(kSamples);
  FirstSelectedSample = 1;
  LastSelectedSample = NumberOfSelectedSamples = kSamples;
  MeasureSingle* traces[] = {&XTrace, &YTrace, &ZTrace};
  uint32_t noise = 12345;
  for (int c = 0; c < 3; ++c) {
    TSingleDynArray& samples = traces[c]->TraceDataSingle;
    samples.assign(static_cast<size_t>(PaddedLength) + 1, 0.0f);
    for (int i = 1; i <= kSamples; ++i) {
      const double t = (i - 1) * kDt / 1000.0;
      const double hz = 11.0 + 4 * c;
      double value = 0.0;
      if (fullScale) {
        value = std::sin(kTwoPi * hz * t + c);
      } else {
        noise = noise * 1664525u + 1013904223u;
        const double burst = t > 100 ? 5 * std::exp(-(t - 100) / 0.8) : 0.0;
        value = burst * std::sin(kTwoPi * hz * t + c) + 0.01 * (noise / 4294967296.0 - 0.5);
      }
      samples[i] = static_cast<float>(value);
    }
  }
}

void BM_HodogramReplot(benchmark::State& state) {
  Windows();
  TVibration_Hodogram_form& hodogram = *Vibration_Hodogram_form;
  hodogram.SetBounds(0, 0, 524, 387);
  hodogram.ThreeCompPlanes->SetItemIndex(static_cast<int>(state.range(0)));
  LoadRecord(state.range(1) != 0);
  const bool cube = state.range(0) == 3;
  const auto replot = [&] {
    hodogram.FormShow(&hodogram);
    // The 3D plot draws its marks when it repaints; the plane plot has drawn its picture.
    if (cube) benchmark::DoNotOptimize(hodogram.Rot3D1->grab());
  };
  replot();
  for (auto _ : state) replot();
  state.counters["points"] = static_cast<double>(hodogram.LastDrawing().DrawnPoints);
}
BENCHMARK(BM_HodogramReplot)
    ->ArgsProduct({{0, 3}, {0, 1}})
    ->ArgNames({"plane", "fullScale"})
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
