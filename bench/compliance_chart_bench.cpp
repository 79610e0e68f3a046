// The report's compliance chart of a 3 x 1,000,000-sample record with a marker for every half
// wave ("all 0-crossings"), drawn and painted offscreen. Target, in the same run: at most twice
// BM_RealFFT/1048576, with no more marker items than the chart has pixels.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "analysis/compliance_chart_drawing.h"
#include "analysis/vibration_reportoptions_form.h"
#include "bench/bench_windows.h"
#include "data/vibration_funct.h"
#include "processing/report_captions.h"
#include "processing/result_values.h"

namespace {

using namespace tembrix;

constexpr int kSamples = 1000000;
// The compliance chart as a portrait report page places it.
constexpr int kChartWidth = 320;
constexpr int kChartHeight = 240;

// Ground vibration as monitors record it: a few tones between 5 and 60 Hz with noise, so that
// every trace has about a hundred thousand half waves of every length.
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
  vibration_reportoptions_form->ComplianceType->SetItemIndex(2);
  LoadRecord();
  ReportCaptions captions;
  SetDefaultReportCaptions(captions);
  TRChart chart(nullptr);
  chart.resize(kChartWidth, kChartHeight);
  for (auto _ : state) {
    DrawComplianceChart(chart, captions);
    benchmark::DoNotOptimize(chart.grab());
  }
  int64_t markers = 0;
  for (const TRChartItem& item : chart.Items()) markers += item.Kind == TRChartItemKind::Text;
  state.counters["markers"] = static_cast<double>(markers);
  state.counters["plot pixels"] =
      static_cast<double>(chart.PlotRect().width()) * chart.PlotRect().height();
}

BENCHMARK(BM_ComplianceChartAllZeroCrossings)->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace
