/*
 * Computes a record's results from its traces and spectra. HeldLast cuts the selected range to
 * what each trace array holds, and TimedPeakOf finds the range's peak and its time.
 * ComputeTraceResults adds the wave around the peak for wave data, except for the vector sum, or
 * the grouped rows for peak data. ComputeRunResults applies this to every component over the
 * global selected range. ComputeRunSpectrumResults sets the shown window first, then computes each
 * channel spectrum's results and records the window.
 */
#include "processing/run_results.h"

#include <algorithm>
#include <array>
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
  // The 1-based range is inclusive: first 3, last 7 gives 5 samples.
  const int count = last - first + 1;
  std::optional<PeakWaveValues> values;
  // A range from element 1 is passed as it is. Any other range is copied to elements 1..count of a
  // new array, with element 0 left as padding: first 3, last 7 copies elements 3 to 7 to 1 to 5.
  // The peak position, already counted from the range start, then fits the copy.
  if (first == 1) {
    values = ComputePeakWaveValues(samples, peakPosition, count, TimeScaleFactor, TimeIncrement,
                                   options);
  } else {
    TSingleDynArray range(static_cast<size_t>(count) + 1, 0.0f);
    std::copy_n(samples.begin() + first, count, range.begin() + 1);
    values =
        ComputePeakWaveValues(range, peakPosition, count, TimeScaleFactor, TimeIncrement, options);
  }
  // A computation that yields nothing gives zero values.
  return values.value_or(PeakWaveValues{});
}

template <typename Value>
double ValueAt(const std::vector<Value>& values, int64_t index) {
  // Index 0, negative indices and those past the end read as 0.0.
  return index >= 1 && index < static_cast<int64_t>(values.size()) ? values[index] : 0.0;
}

// The last of samples first..last that the array holds, none when it holds none of them.
std::optional<int> HeldLast(const TSingleDynArray& samples, int first, int last) {
  last = HeldCount(samples, last);
  // None when first is below 1 or the held range is empty.
  return first >= 1 && last >= first ? std::optional<int>(last) : std::nullopt;
}

// ComputeTimedPeak of a range the array holds.
TimedPeak TimedPeakOf(const TSingleDynArray& samples, int first, int last, bool waveData) {
  TimedPeak timed;
  timed.peak = FindRangePeak(samples, first, last);
  // Peak data look up the row's date-time at first - 1 + position, so position 1 is row `first`.
  timed.peakTime = waveData ? WavePeakTime(first, timed.peak.position)
                            : ValueAt(SampleTimes, first - 1 + timed.peak.position);
  return timed;
}

}  // namespace

// Two option sets are equal when the data kind, the row grouping and each wave setting listed here
// agree.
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

TraceResults ComputeTraceResults(Component component, const TSingleDynArray& samples, int first,
                                 int last, const TraceResultsOptions& options) {
  TraceResults results;
  const std::optional<int> held = HeldLast(samples, first, last);
  // An empty held range leaves every result at its default.
  if (!held) return results;
  last = *held;
  const TimedPeak timed = TimedPeakOf(samples, first, last, options.waveData);
  results.peak = timed.peak;
  results.peakTime = timed.peakTime;
  if (!options.waveData) {
    // Peak data stop after the peak. No wave is computed, and rows are grouped only when a
    // grouping is given.
    if (options.rows) results.rows = GroupPeakRows(samples, first, last - first + 1, *options.rows);
    return results;
  }
  // The vector sum's wave stays at zeros.
  if (component != Component::kVectorSum) {
    results.wave = WaveAroundPeak(samples, first, last, results.peak.position, options.wave);
  }
  return results;
}

RunResults ComputeRunResults(const TraceResultsOptions& options) {
  RunResults results;
  results.options = options;
  for (const Component component : kAllComponents) {
    const TSingleDynArray& samples = TraceOf(component).TraceDataSingle;
    TraceResults& trace = results.traces[component];
    // The upper bound is cut with HeldCount here and again inside through HeldLast.
    trace = ComputeTraceResults(component, samples, FirstSelectedSample,
                                HeldCount(samples, LastSelectedSample), options);
    // Peak data carry the frequency of each row's peak in the spectrum array.
    if (!options.waveData && component <= Component::kAux && trace.peak.position > 0) {
      // The row frequency is read at the same absolute row as the peak time. Components after aux
      // have no spectrum, and a peak position of 0 is skipped.
      trace.rowFrequency =
          ValueAt(SpectrumOf(component), int64_t{FirstSelectedSample} - 1 + trace.peak.position);
    }
  }
  return results;
}

void ComputeRunSpectrumResults(RunResults& results, const SpectrumWindow& window) {
  // Stores the window last, so that HoldsSpectra can tell whether these results belong to a later
  // window.
  SetShownSpectrumWindow(window.range);
  for (const Component component : kChannelComponents) {
    results.spectra[component] = ComputeSpectrumResults(SpectrumOf(component), window.art);
  }
  results.spectrumWindow = window;
}

double RunResults::DominantFrequency(Component component) const {
  // The vector sum has no dominant frequency. For wave data it is 0 until the spectra have been
  // computed.
  if (component > Component::kAux) return 0.0;
  if (!options.waveData) return traces[component].rowFrequency;
  return spectrumWindow ? spectra[component].dominant.frequency : 0.0;
}

}  // namespace tembrix
