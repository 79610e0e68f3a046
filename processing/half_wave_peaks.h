// The half waves of a trace and the peak of each, in one reading of its samples: what the
// compliance chart marks for "all 0-crossings".
#pragma once

#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

// Each half wave of samples[first .. first + count - 1]: its first sample in the range and the
// magnitude of its largest sample (a half wave that starts with NaN has the magnitude NaN, as a
// running maximum that starts there keeps it). A half wave runs while the sign stays (0 counts as
// positive, NaN as negative); the next starts at the sample that ended it. With each, the samples
// between the zero crossings of the wave around its peak (the first of its largest samples), as
// ComputePeakWaveValues takes that wave with the range's end as the record's: its half wave
// (followed back before `first` as far as the array goes) and the next one.
struct HalfWavePeak {
  int first;
  float magnitude;
  int waveSamples;  // for ZeroCrossingFrequency
};
std::vector<HalfWavePeak> HalfWavePeaks(const TSingleDynArray& samples, int first, int count);

}  // namespace tembrix
