/*
 * Reads values from the shown part of a trace or spectrum: the first largest-magnitude sample of a
 * range with its chart time, and the spectrum window that SetShownSpectrumWindow stores in
 * SpectrumFirstBin, SpectrumLastBin and SpectrumBinCount. FindDominantValue and
 * ComputeSpectrumResults read that window, so it must be set before they run.
 */
#include "processing/shown_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/magnitude_peak.h"
#include "processing/component_traces.h"
#include "processing/result_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {

RangePeak FindRangePeak(const TSingleDynArray& trace, int first, int last) {
  // Element 0 is not a sample, so a range never starts below 1.
  first = std::max(first, 1);
  last = HeldCount(trace, last);
  if (first > last) return {};
  const int64_t index = FirstLargestMagnitudeIndex(trace, first, last);
  // The position counts from the range start: with first 5 and the peak at index 7, position is 3.
  return {static_cast<int>(index - first + 1), trace[static_cast<size_t>(index)]};
}

double WavePeakTime(int first, int position) {
  // The sample is first + position - 1 and lies one increment fewer after the start: first 5 and
  // position 3 give sample 7, six increments.
  return static_cast<double>(first + position - 2) * TimeScaleFactor * TimeIncrement + TimeDelay;
}

void SetShownSpectrumWindow(const SpectrumRange& range) {
  const int count = NumberOfSpectrumValues;
  int64_t first = 1;
  int64_t last = count;
  const double df = FrequencyIncrement;
  if (range.part && df > 0 && count >= 1) {
    // With df 0.5 Hz, lowerHz 10 maps to bin Round(20) + 1 = 21.
    first = std::clamp<int64_t>(Round(range.lowerHz / df) + 1, 1, count);
    last = std::clamp<int64_t>(Round(range.upperHz / df) + 1, 1, count);
    // A lower bound above the upper one leaves a single bin, not a negative count.
    first = std::min(first, last);
  }
  SpectrumFirstBin = static_cast<int32_t>(first);
  SpectrumLastBin = static_cast<int32_t>(std::max<int64_t>(last, 0));
  // With no spectrum values first stays 1 and last 0, so the count is 0.
  SpectrumBinCount = static_cast<int32_t>(std::max<int64_t>(last - first + 1, 0));
}

std::optional<DominantValue> FindDominantValue(const TSingleDynArray& spectrum) {
  const int first = std::max(SpectrumFirstBin, 1);
  const int last = HeldCount(spectrum, SpectrumFirstBin + SpectrumBinCount - 1);
  if (first > last) return std::nullopt;
  int best = first;
  for (int k = first + 1; k <= last; ++k) {
    // The strict comparison keeps the first of equal maxima.
    if (spectrum[k] > spectrum[best]) best = k;
  }
  return DominantValue{static_cast<double>(best - 1) * FrequencyIncrement, spectrum[best]};
}

SpectrumResults ComputeSpectrumResults(const TSingleDynArray& spectrum, FrequencySpectrumArt art) {
  SpectrumResults results;
  results.dominant = FindDominantValue(spectrum).value_or(DominantValue{});
  const bool thirdOctave = IsThirdOctaveArt(art);
  if (thirdOctave || IsOctaveArt(art))
    results.bands = ComputeBandSpectrum(thirdOctave, spectrum, art);
  return results;
}

}  // namespace tembrix
