// What the chart drawing records from the part of a trace or spectrum it shows: the peak of the
// selected range and its time, the window of spectrum values shown, and the dominant frequency and
// the bands among them.
#pragma once

#include <optional>

#include "data/vibration_funct.h"
#include "processing/chart_list.h"
#include "processing/peak_wave_values.h"
#include "processing/result_values.h"

namespace tembrix {

struct RangePeak {
  int position = 0;  // within the range: 1 for its first sample; 0 for an empty range
  float value = 0.0f;
};
// The first sample of largest magnitude among trace[first..last], with its sign.
RangePeak FindRangePeak(const TSingleDynArray& trace, int first, int last);

// The time in seconds, on a wave-data chart's axis, of the sample at `position` within a range
// that starts at sample `first`.
double WavePeakTime(int first, int position);

// The frequencies the spectrum charts show: all, or with `part` those from lowerHz to upperHz.
struct SpectrumRange {
  bool part = false;
  double lowerHz = 0.0;
  double upperHz = 0.0;

  bool operator==(const SpectrumRange&) const = default;
};

// SpectrumFirstBin, SpectrumLastBin and SpectrumBinCount: all NumberOfSpectrumValues values, or
// with `range.part` those from its lowerHz to its upperHz (value k lies at (k - 1) *
// FrequencyIncrement Hz), kept inside the spectrum. Without spectrum values the window is empty;
// without a frequency increment no frequency can be placed and the whole spectrum is shown.
void SetShownSpectrumWindow(const SpectrumRange& range);

struct DominantValue {
  double frequency = 0.0;  // Hz
  float amplitude = 0.0f;
};
// The first largest value of the shown window of `spectrum`; nothing when the window is empty.
std::optional<DominantValue> FindDominantValue(const TSingleDynArray& spectrum);

// What a spectrum chart shows and records of the shown window of a spectrum.
struct SpectrumResults {
  DominantValue dominant;  // zero when the window is empty
  // The octave or third-octave bands for the band types of the spectrum's art; none otherwise.
  std::optional<BandSpectrum> bands;
};
SpectrumResults ComputeSpectrumResults(const TSingleDynArray& spectrum, FrequencySpectrumArt art);

}  // namespace tembrix
