// The largest magnitude of a stretch of samples and where it first occurs. Peaks, scale maxima
// and hodogram scales each read half a million samples or more per component, once per run and
// per drawing, so one pass that vectorises serves them all.
#pragma once

#include <cstdint>
#include <vector>

namespace tembrix {

// The largest absolute value of samples[first..last], kept inside 1 .. the array's last element;
// 0 when all are 0 or the range is empty. Samples that are no number are passed over.
float LargestMagnitude(const std::vector<float>& samples, int64_t first, int64_t last);
// The same over samples[1..count].
float LargestMagnitude(const std::vector<float>& samples, int32_t count);

// The index of the first of samples[first..last] (kept inside as above) whose magnitude is the
// largest; a first sample that is no number is taken, as no magnitude compares above it.
// `first` (raised to 1) when the range is empty.
int64_t FirstLargestMagnitudeIndex(const std::vector<float>& samples, int64_t first, int64_t last);

}  // namespace tembrix
