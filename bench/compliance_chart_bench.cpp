// The report's compliance chart of a 3 x 1,000,000-sample record with a marker for every half
// wave ("all 0-crossings"): the plan, the items and the repaint that shows them, as the user waits
// for it. Target: at most twice RealFFT of 1,048,576 points, timed in the same iterations (the
// counter "xRealFFT"), with no more marker items than the chart has pixels; the plot paints the
// markers of one look as one item.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/compliance_chart_drawing.h"
#include "bench/bench_windows.h"
#include "bench/stopwatch.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/compliance_curves.h"
#include "processing/report_captions.h"
#include "processing/result_values.h"

namespace {

using namespace tembrix;

constexpr int kSamples = 1000000;
constexpr int kFftLength = 1 << 20;
// The compliance chart as a portrait report page places it.
constexpr int kChartWidth = 320;
constexpr int kChartHeight = 240;

// Ground vibration as monitors record it: a few tones between 5 and 60 Hz with noise, so that
// every trace has tens of thousands of half waves of every length.
void LoadRecord() {
  ResetCurrentMeasurement();
  NumberOfSamples = kSamples;
  TimeIncrement = 1.0f;  // ms
  TimeScaleFactor = 0.001;
  FirstSelectedSample = 1;
  LastSelectedSample = kSamples;
  NumberOfSelectedSamples = kSamples;
  uint32_t noise = 12345;
  MeasureSingle* traces[] = {&XTrace, &YTrace, &ZTrace};
  for (int c = 0; c < 3; ++c) {
    TSingleDynArray& samples = traces[c]->TraceDataSingle;
    samples.assign(static_cast<size_t>(kSamples) + 1, 0.0f);
    for (int i = 1; i <= kSamples; ++i) {
      const double t = i / 1000.0;
      noise = noise * 1664525u + 1013904223u;
      samples[i] = static_cast<float>((4 + c) * std::sin(2 * std::numbers::pi * (8 + 3 * c) * t) +
                                      2 * std::sin(2 * std::numbers::pi * (23 + 5 * c) * t) +
                                      std::sin(2 * std::numbers::pi * 61 * t) +
                                      (noise >> 8) * (1.0 / (1 << 24)) - 0.5);
    }
  }
}

void BM_ComplianceChartAllZeroCrossings(benchmark::State& state) {
  Windows();
  LoadRecord();
  ComplianceTable = BuiltInComplianceCurve();
  ComplianceChartOptions options;
  options.lineCount = kBuiltInComplianceLineCount;
  options.type = ComplianceType::kAllZeroCrossings;
  ReportCaptions captions;
  SetDefaultReportCaptions(captions);
  TRChart chart(nullptr);
  chart.resize(kChartWidth, kChartHeight);
  const auto draw = [&] {
    DrawComplianceChart(chart, captions, options);
    // What the queued replot does once the event loop runs, and the repaint that shows it.
    chart.replot();
    benchmark::DoNotOptimize(chart.grab());
  };
  // The yardstick, timed between the chart's runs so that both see the same load.
  std::vector<float> fftInput(static_cast<size_t>(kFftLength) + 1);
  for (int i = 1; i <= kFftLength; ++i) fftInput[i] = XTrace.TraceDataSingle[1 + i % kSamples];
  std::vector<float> fftData = fftInput;
  RealFFT(fftData, kFftLength, 1);  // the twiddle tables are made once per program run
  draw();
  double chartSeconds = 0.0;
  double fftSeconds = 0.0;
  for (auto _ : state) {
    const Stopwatch chartTime;
    draw();
    const double seconds = chartTime.Seconds();
    state.SetIterationTime(seconds);
    chartSeconds += seconds;
    std::copy(fftInput.begin(), fftInput.end(), fftData.begin());
    const Stopwatch fftTime;
    RealFFT(fftData, kFftLength, 1);
    fftSeconds += fftTime.Seconds();
    benchmark::DoNotOptimize(fftData.data());
  }
  int64_t markers = 0;
  for (const TRChartItem& item : chart.Items()) markers += item.Kind == TRChartItemKind::Text;
  state.counters["xRealFFT"] = chartSeconds / fftSeconds;
  state.counters["markers"] = static_cast<double>(markers);
  state.counters["plot items"] = static_cast<double>(chart.itemCount() + chart.plottableCount());
  state.counters["plot pixels"] =
      static_cast<double>(chart.PlotRect().width()) * chart.PlotRect().height();
}

BENCHMARK(BM_ComplianceChartAllZeroCrossings)
    ->MinTime(2.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
