#include "processing/run_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "processing/component_traces.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

// The wave around the peak of samples[first..last]; the computation reads its stretch from
// element 1, so a range further on is copied.
PeakWaveValues WaveAroundPeak(const TSingleDynArray& samples, int first, int last, int peakPosition,
                              const PeakWaveOptions& options) {
  const int count = last - first + 1;
  std::optional<PeakWaveValues> values;
  if (first == 1) {
    values = ComputePeakWaveValues(samples, peakPosition, count, TimeScaleFactor, TimeIncrement,
                                   options);
  } else {
    TSingleDynArray range(static_cast<size_t>(count) + 1, 0.0f);
    std::copy_n(samples.begin() + first, count, range.begin() + 1);
    values =
        ComputePeakWaveValues(range, peakPosition, count, TimeScaleFactor, TimeIncrement, options);
  }
  return values.value_or(PeakWaveValues{});
}

template <typename Value>
double ValueAt(const std::vector<Value>& values, int64_t index) {
  return index >= 1 && index < static_cast<int64_t>(values.size()) ? values[index] : 0.0;
}

// The last of samples first..last that the array holds, none when it holds none of them.
std::optional<int> HeldLast(const TSingleDynArray& samples, int first, int last) {
  last = HeldCount(samples, last);
  return first >= 1 && last >= first ? std::optional<int>(last) : std::nullopt;
}

// ComputeTimedPeak of a range the array holds.
TimedPeak TimedPeakOf(const TSingleDynArray& samples, int first, int last, bool waveData) {
  TimedPeak timed;
  timed.peak = FindRangePeak(samples, first, last);
  timed.peakTime = waveData ? WavePeakTime(first, timed.peak.position)
                            : ValueAt(SampleTimes, first - 1 + timed.peak.position);
  return timed;
}

}  // namespace

bool TraceResultsOptions::operator==(const TraceResultsOptions& other) const {
  const PeakWaveOptions& x = wave;
  const PeakWaveOptions& y = other.wave;
  return waveData == other.waveData && x.velocityData == y.velocityData &&
         x.showDisplacement == y.showDisplacement && x.showAcceleration == y.showAcceleration &&
         x.displacementLowCorner == y.displacementLowCorner &&
         x.accelerationHighCorner == y.accelerationHighCorner && x.taperWidth == y.taperWidth &&
         rows == other.rows;
}

TimedPeak ComputeTimedPeak(const TSingleDynArray& samples, int first, int last, bool waveData) {
  const std::optional<int> held = HeldLast(samples, first, last);
  return held ? TimedPeakOf(samples, first, *held, waveData) : TimedPeak{};
}

TraceResults ComputeTraceResults(ResultIndex index, const TSingleDynArray& samples, int first,
                                 int last, const TraceResultsOptions& options) {
  TraceResults results;
  const std::optional<int> held = HeldLast(samples, first, last);
  if (!held) return results;
  last = *held;
  const TimedPeak timed = TimedPeakOf(samples, first, last, options.waveData);
  results.peak = timed.peak;
  results.peakTime = timed.peakTime;
  if (!options.waveData) {
    if (options.rows) results.rows = GroupPeakRows(samples, first, last - first + 1, *options.rows);
    return results;
  }
  if (index != kVectorSumResult) {
    results.wave = WaveAroundPeak(samples, first, last, results.peak.position, options.wave);
  }
  return results;
}

RunResults ComputeRunResults(const TraceResultsOptions& options) {
  RunResults results;
  results.options = options;
  const std::array<const MeasureSingle*, kVectorSumResult + 1> traces = {
      nullptr, &XTrace, &YTrace, &ZTrace, &AuxTrace, &VectorSumTrace};
  for (int index = kXResult; index <= kVectorSumResult; ++index) {
    const TSingleDynArray& samples = traces[index]->TraceDataSingle;
    results.traces[index] =
        ComputeTraceResults(static_cast<ResultIndex>(index), samples, FirstSelectedSample,
                            HeldCount(samples, LastSelectedSample), options);
  }
  return results;
}

void ComputeRunSpectrumResults(RunResults& results, const SpectrumWindow& window) {
  SetShownSpectrumWindow(window.range);
  const std::array<const TSingleDynArray*, kAuxResult + 1> spectra = {
      nullptr, &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues, &AuxFrequencyValues};
  for (int index = kXResult; index <= kAuxResult; ++index) {
    results.spectra[index] = ComputeSpectrumResults(*spectra[index], window.art);
  }
  results.spectrumWindow = window;
}

void RecordTraceResults(ResultIndex index, const TraceResults& results,
                        const TSingleDynArray& spectrum, bool waveData) {
  if (index < kXResult || index > kVectorSumResult) return;
  PeakValues[index] = std::fabs(results.peak.value);
  PeakTimes[index] = results.peakTime;
  if (index == kVectorSumResult) return;
  if (!waveData) {
    // Peak data carry the frequency of each row's peak in the spectrum array.
    DominantFrequencies[index] =
        ValueAt(spectrum, int64_t{FirstSelectedSample} - 1 + results.peak.position);
  }
  ZeroCrossingFrequencies[index] = results.wave.zeroCrossingFrequency;
  MaxDisplacements[index] = results.wave.displacement;
  MaxAccelerations[index] = results.wave.acceleration;
}

void RecordBandMaxima(const RunResults& results) {
  if (!results.bandMaxima) results.bandMaxima = ComputeBandMaxima();
  BandMaxima = *results.bandMaxima;
}

}  // namespace tembrix
