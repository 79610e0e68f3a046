#include "bench/pipeline_record.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "data/fft.h"
#include "processing/component_transforms.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "processing/run_results.h"

namespace tembrix {
namespace {

constexpr float kDt = 1.0f;  // ms
constexpr int kSamples = 1000000;
constexpr int kVelocity = 1;
constexpr int kDisplacement = 0;
constexpr int kAcceleration = 2;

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

// The current measurement's figures for the record of `count` samples; its arrays are the
// caller's.
void SetRecordFigures(int count) {
  NumberOfSamples = count;
  NumberOfChannels = 3;
  TimeIncrement = kDt;
  PaddedLength = NextPowerOfTwo(count);
}

}  // namespace

void LoadPipelineRecord(int count) {
  ResetCurrentMeasurement();
  ResetResultValues();
  SetRecordFigures(count);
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

PipelineRecord::PipelineRecord() {
  LoadPipelineRecord(kSamples);
  x_ = XTrace.TraceDataSingle;
  y_ = YTrace.TraceDataSingle;
  z_ = ZTrace.TraceDataSingle;
}

void PipelineRecord::Restore() const {
  SetRecordFigures(kSamples);
  XTrace.TraceDataSingle = x_;
  YTrace.TraceDataSingle = y_;
  ZTrace.TraceDataSingle = z_;
}

void PipelineRecord::Run(bool everyResult) {
  const CalibrationFactors factors = CalibrationFactorsFromTexts("1.25", "1.25", "0.8");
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
  // As the main window's run with the KB values on: the spectra, KB and the DIN bands take the
  // components' transforms made once.
  std::optional<ComponentTransforms> transforms = ComponentTransforms::OfCurrentMeasurement();
  ComputeAllSpectra({}, &*transforms);
  ComputeCurrentKBValues(KBOptions{}, &*transforms);
  ComputeRunningRMS(RMSTimeRange::kSlow1s);
  std::optional<BandMaximaValues> bandMaxima;
  if (everyResult) {
    bandMaxima = ComputeRangeBandMaxima(FirstSelectedSample, NumberOfSelectedSamples, &*transforms);
  }
  transforms.reset();
  RunResults results;
  ComputeRunSpectrumResults(results, {});
  ComputeScaleMaxima(FrequencySpectrumArt::kAmplitude, results);
  if (everyResult) {
    results = ComputeRunResults(EveryResult());
    results.bandMaxima = bandMaxima;
    results.kbfMaxima = KBFMaxima;
    results.rmsMaxima = RMSMaxima;
  }
  benchmark::DoNotOptimize(results);
}

}  // namespace tembrix
