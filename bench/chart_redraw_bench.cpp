// Redrawing the main window's nine charts for a processed record of a million samples: ShowData
// for every chart, each then painted offscreen. Target: the redraw costs less than the pipeline
// of BM_Pipeline3x1M, the processing that precedes every redraw, which each iteration runs and
// times before it (the counter "xPipeline"). Both are timed by the processor time they take, the
// pipeline's on every core it runs on.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <cmath>
#include <numbers>

#include "bench/bench_windows.h"
#include "bench/pipeline_record.h"
#include "bench/stopwatch.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"

namespace {

using namespace tembrix;

constexpr int kSamples = 1000000;
constexpr float kDt = 1.0f;  // ms
// A chart as the main window lays out six rows of two columns on a full-HD screen.
constexpr int kChartWidth = 900;
constexpr int kChartHeight = 160;

// Four channels of tones and a slow drift, processed up to the drawing step.
void LoadProcessedRecord() {
  ResetCurrentMeasurement();
  ResetResultValues();
  NumberOfSamples = kSamples;
  NumberOfChannels = 4;
  TimeIncrement = kDt;
  PaddedLength = NextPowerOfTwo(kSamples);
  MeasureSingle* traces[] = {&XTrace, &YTrace, &ZTrace, &AuxTrace};
  for (int c = 0; c < 4; ++c) {
    TSingleDynArray& samples = traces[c]->TraceDataSingle;
    samples.assign(static_cast<size_t>(PaddedLength) + 1, 0.0f);
    for (int i = 1; i <= kSamples; ++i) {
      const double t = (i - 1) * kDt / 1000.0;
      samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * (12.0 + 3 * c) * t) +
                                      0.3 * std::sin(2 * std::numbers::pi * 0.05 * t));
    }
  }
  ComputeDataRange(DataKind::kWave, false);
  ComputeVectorSum();
  ComputeAllSpectra({});
  ComputeScaleMaxima(FrequencySpectrumArt::kAmplitude);
}

void BM_RedrawCharts(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  LoadProcessedRecord();
  // All nine at once, which the buttons never show together: the vector sum and the aux channel
  // share a group.
  const QList<TRChart*> charts = form.WorkingPanel->findChildren<TRChart*>();
  for (TRChart* chart : charts) {
    chart->SetBounds(0, 0, kChartWidth, kChartHeight);
    chart->SetVisible(true);
  }
  // The results are computed once, as a run computes them; a redraw only draws them.
  RunResults results = ComputeRunResults({});
  ComputeRunSpectrumResults(results, {});
  const auto redraw = [&form, &charts, &results] {
    form.DrawVisibleCharts(CurrentRunChoices(), results);
    // What the queued replot does once the event loop runs, and the repaint that shows it: a
    // grab alone would paint what the last replot left.
    for (TRChart* chart : charts) {
      chart->replot();
      benchmark::DoNotOptimize(chart->grab());
    }
  };
  // The first redraw of a program run also grows the charts' buffers and the allocator's pools,
  // which every later redraw reuses; it is not what a redraw costs.
  redraw();
  const PipelineRecord pipelineRecord;
  double pipelineSeconds = 0.0;
  double redrawSeconds = 0.0;
  float first = 0.0f;
  for (auto _ : state) {
    state.PauseTiming();
    pipelineRecord.Restore();
    state.ResumeTiming();
    const ProcessTimeStopwatch pipelineTime;
    PipelineRecord::Run(false);
    pipelineSeconds += pipelineTime.Seconds();
    // Each redraw follows a processing run that changed the samples; no result of the last
    // redraw may be taken over.
    state.PauseTiming();
    LoadProcessedRecord();
    first += 1e-3f;
    for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace, &AuxTrace}) {
      trace->TraceDataSingle[1] = first;
    }
    state.ResumeTiming();
    const ProcessTimeStopwatch redrawTime;
    redraw();
    redrawSeconds += redrawTime.Seconds();
  }
  state.counters["charts"] = static_cast<double>(charts.size());
  state.counters["xPipeline"] = redrawSeconds / pipelineSeconds;
}

// Long enough for a steady figure on a machine that is busy with other work.
BENCHMARK(BM_RedrawCharts)->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace
