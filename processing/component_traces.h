// The three components that the processing steps and the result values work on, by slot, and
// the zero-padded copies that the transforms take of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/vibration_funct.h"
#include "processing/result_values.h"

namespace tembrix {

inline constexpr int kComponentCount = 3;

// XTrace, YTrace and ZTrace at slots 1, 2 and 3; element 0 is null.
inline std::array<MeasureSingle*, kComponentCount + 1> ComponentTraces() {
  return {nullptr, &XTrace, &YTrace, &ZTrace};
}

// The trace and the spectrum of result slot `slot`: 1 X, 2 Y, 3 Z, 4 vector sum (with Z's
// spectrum, as it has none of its own), 5 auxiliary channel.
inline const MeasureSingle& ResultSlotTrace(int slot) {
  const MeasureSingle* const traces[] = {&XTrace, &XTrace,         &YTrace,
                                         &ZTrace, &VectorSumTrace, &AuxTrace};
  return *traces[slot];
}
inline const TSingleDynArray& ResultSlotSpectrum(int slot) {
  const TSingleDynArray* const spectra[] = {&XFrequencyValues, &XFrequencyValues,
                                            &YFrequencyValues, &ZFrequencyValues,
                                            &ZFrequencyValues, &AuxFrequencyValues};
  return *spectra[slot];
}

// How many of samples 1..count the array holds: a trace shorter than the record's count is read
// only as far as it goes.
inline int HeldCount(const TSingleDynArray& samples, int count) {
  const int64_t held = static_cast<int64_t>(samples.size()) - 1;
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::max<int64_t>(held, 0)));
}

// The sample interval as the filters take it: microseconds for wave data.
inline float FilterTimeScale() { return static_cast<float>(TimeIncrement / TimeScaleFactor); }

// work[1..padded] := samples[1..padded], zero where the array ends; work keeps its memory from
// one component to the next, so a step over X, Y and Z allocates once.
inline void CopyPadded(const TSingleDynArray& samples, int padded, TSingleDynArray& work) {
  work.resize(static_cast<size_t>(padded) + 1);
  const int held = HeldCount(samples, padded);
  std::copy_n(samples.begin() + 1, held, work.begin() + 1);
  std::fill(work.begin() + 1 + held, work.end(), 0.0f);
  work[0] = 0.0f;
}

// Work arrays and weight tables for the transforms of the processing steps. The steps transform
// array after array of the record's transform length, and fresh memory for each would cost a page
// fault per 4 KB page, more than the transform itself: these keep their memory from step to step
// and from run to run. A step uses them within its own body only, and calls nothing that uses them.
struct TransformScratch {
  TSingleDynArray input;
  TSingleDynArray work;
  std::vector<float> weights;  // a table of half the transform length
};
inline TransformScratch& StepScratch() {
  thread_local TransformScratch scratch;
  return scratch;
}

}  // namespace tembrix
