// What the chart drawing records from the part of a trace or spectrum it shows: the peak of the
// selected range and its time, the window of spectrum values shown, and the dominant frequency
// among them.
#pragma once

#include <optional>

#include "data/vibration_funct.h"

namespace tembrix {

// The result slot of a chart index: 1 X, 2 Y, 3 Z keep theirs, the vector sum (4) records into
// slot 5 and the auxiliary channel (5) into slot 4.
int ResultSlot(int chartIndex);

struct RangePeak {
  int position = 0;  // within the range: 1 for its first sample; 0 for an empty range
  float value = 0.0f;
};
// The first sample of largest magnitude among trace[first..last], with its sign.
RangePeak FindRangePeak(const TSingleDynArray& trace, int first, int last);

// The time in seconds, on a wave-data chart's axis, of the sample at `position` within a range
// that starts at sample `first`.
double WavePeakTime(int first, int position);

// SpectrumFirstBin, SpectrumLastBin and SpectrumBinCount: all NumberOfSpectrumValues values, or
// with `partRange` those from lowerHz to upperHz (value k lies at (k - 1) * FrequencyIncrement
// Hz), kept inside the spectrum. Without spectrum values the window is empty; without a
// frequency increment no frequency can be placed and the whole spectrum is shown.
void SetShownSpectrumWindow(bool partRange, double lowerHz, double upperHz);

struct DominantValue {
  double frequency = 0.0;  // Hz
  float amplitude = 0.0f;
};
// The first largest value of the shown window of `spectrum`; nothing when the window is empty.
std::optional<DominantValue> FindDominantValue(const TSingleDynArray& spectrum);

}  // namespace tembrix
