// One processing run of the main window's pipeline on a long three-component record, with the
// bench's steps and with every option on, and the KB and RMS evaluations alone at two record
// lengths. Targets, in the same run as BM_RealFFT: BM_Pipeline3x1M at most 40 and
// BM_PipelineEveryOption3x1M at most 60 times BM_RealFFT/1048576; BM_KB and BM_RMS at 2^20 at
// most 2.3 times their time at 2^19 (the running sums are linear in the record length).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/kb_rms.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "processing/run_results.h"

namespace {

using namespace tembrix;

constexpr float kDt = 1.0f;  // ms
constexpr int kVelocity = 1;
constexpr int kDisplacement = 0;
constexpr int kAcceleration = 2;

// A vibration record as a velocity meter gives it: a few tones, mains hum with a harmonic, an
// offset and noise, in arrays of NextPowerOfTwo(count) + 1 with a zero tail.
void LoadRecord(int count) {
  ResetCurrentMeasurement();
  ResetResultValues();
  NumberOfSamples = count;
  NumberOfChannels = 3;
  TimeIncrement = kDt;
  PaddedLength = NextPowerOfTwo(count);
  std::mt19937 generator(42);
  std::normal_distribution<float> noise(0.0f, 0.05f);
  MeasureSingle* traces[] = {&XTrace, &YTrace, &ZTrace};
  for (int c = 0; c < 3; ++c) {
    TSingleDynArray& samples = traces[c]->TraceDataSingle;
    samples.assign(static_cast<size_t>(PaddedLength) + 1, 0.0f);
    for (int i = 1; i <= count; ++i) {
      const double t = (i - 1) * kDt / 1000.0;
      samples[i] =
          static_cast<float>(0.3 + std::sin(2 * std::numbers::pi * (8.0 + c) * t) +
                             0.4 * std::sin(2 * std::numbers::pi * 31.0 * t) +
                             0.2 * std::sin(2 * std::numbers::pi * 50.0 * t) +
                             0.1 * std::sin(2 * std::numbers::pi * 150.0 * t) + noise(generator));
    }
  }
  ComputeDataRange(DataKind::kWave, false);
}

// The run's results besides the processing: the wave values with the derived displacement and
// acceleration, each band-limited, and the DIN band maxima.
TraceResultsOptions EveryResult() {
  TraceResultsOptions options;
  options.wave.velocityData = true;
  options.wave.showDisplacement = true;
  options.wave.showAcceleration = true;
  options.wave.displacementLowCorner = 1.0f;
  options.wave.accelerationHighCorner = 100.0f;
  return options;
}

// Runs the processing steps on the record as read, everyResult adding what the report's options
// ask for; the copy that restores the record is not timed.
void RunPipeline(benchmark::State& state, bool everyResult) {
  LoadRecord(1000000);
  const TSingleDynArray x = XTrace.TraceDataSingle;
  const TSingleDynArray y = YTrace.TraceDataSingle;
  const TSingleDynArray z = ZTrace.TraceDataSingle;
  const CalibrationFactors factors = CalibrationFactorsFromTexts("1.25", "1.25", "0.8");
  for (auto _ : state) {
    state.PauseTiming();  // every run starts from the data as read
    XTrace.TraceDataSingle = x;
    YTrace.TraceDataSingle = y;
    ZTrace.TraceDataSingle = z;
    state.ResumeTiming();
    ComputeDataRange(DataKind::kWave, false);
    ScaleByCalibrationFactors(DataKind::kWave, factors);
    RemoveOffset();
    ApplyNotchFilter(true);
    // The derived values are those of a velocity record: with them, an accelerometer's record is
    // integrated to velocity instead of velocity to displacement, one step either way.
    if (everyResult) {
      ConvertBetweenDimensions(kAcceleration, kVelocity, 10);
    } else {
      ConvertBetweenDimensions(kVelocity, kDisplacement, 10);
    }
    ApplyBandpass(1.0f, 100.0f, BandpassTaper::kCosine);
    ComputeVectorSum();
    ComputeAllSpectra({});
    ComputeCurrentKBValues(KBOptions{});
    ComputeRunningRMS(RMSTimeRange::kSlow1s);
    RunResults results;
    ComputeRunSpectrumResults(results, {});
    ComputeScaleMaxima(FrequencySpectrumArt::kAmplitude, results);
    if (everyResult) {
      results = ComputeRunResults(EveryResult());
      RecordBandMaxima(results);
    }
    benchmark::DoNotOptimize(KBFMaxima);
    benchmark::DoNotOptimize(RMSMaxima);
    benchmark::DoNotOptimize(BandMaxima);
  }
}

void BM_Pipeline3x1M(benchmark::State& state) { RunPipeline(state, false); }
void BM_PipelineEveryOption3x1M(benchmark::State& state) { RunPipeline(state, true); }

// Both KB filters and "tot.time", as the display dialog starts.
void BM_KB(benchmark::State& state) {
  LoadRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ComputeCurrentKBValues(KBOptions{});
    benchmark::DoNotOptimize(KBFMaxima);
  }
}

void BM_RMS(benchmark::State& state) {
  LoadRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ComputeRunningRMS(RMSTimeRange::kSlow1s);
    benchmark::DoNotOptimize(RMSMaxima);
  }
}

BENCHMARK(BM_Pipeline3x1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineEveryOption3x1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB)->Arg(1 << 19)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RMS)->Arg(1 << 19)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
