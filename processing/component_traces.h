// The three components that the processing steps and the result values work on, X, Y and Z at 1
// to 3, and the zero-padded copies that the transforms take of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/components.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/result_values.h"

namespace tembrix {

inline constexpr int kComponentCount = 3;

// XTrace, YTrace and ZTrace at 1, 2 and 3; element 0 is null.
inline std::array<MeasureSingle*, kComponentCount + 1> ComponentTraces() {
  return {nullptr, &XTrace, &YTrace, &ZTrace};
}

// The trace and the spectrum a chart of `component` shows; the vector sum has no spectrum of its
// own and goes with Z's.
inline const MeasureSingle& TraceOf(Component component) {
  const ComponentValues<const MeasureSingle*, Component::kVectorSum> traces = {
      {&XTrace, &XTrace, &YTrace, &ZTrace, &AuxTrace, &VectorSumTrace}};
  return *traces[component];
}
inline const TSingleDynArray& SpectrumOf(Component component) {
  const ComponentValues<const TSingleDynArray*, Component::kVectorSum> spectra = {
      {&XFrequencyValues, &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues,
       &AuxFrequencyValues, &ZFrequencyValues}};
  return *spectra[component];
}

// How many of samples 1..count the array holds: a trace shorter than the record's count is read
// only as far as it goes.
inline int HeldCount(const TSingleDynArray& samples, int count) {
  const int64_t held = static_cast<int64_t>(samples.size()) - 1;
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::max<int64_t>(held, 0)));
}

// The sample interval as the filters take it: microseconds for wave data.
inline float FilterTimeScale() { return static_cast<float>(TimeIncrement / TimeScaleFactor); }

// work[1..padded] := samples[first..first + count - 1], zero after them and where the array ends;
// work keeps its memory from one component to the next, so a step over X, Y and Z allocates once.
inline void CopyPaddedRange(const TSingleDynArray& samples, int first, int count, int padded,
                            TSingleDynArray& work) {
  work.resize(static_cast<size_t>(padded) + 1);
  const int64_t available = static_cast<int64_t>(samples.size()) - first;
  const int held = static_cast<int>(std::clamp<int64_t>(available, 0, std::min(count, padded)));
  std::copy_n(samples.begin() + (held > 0 ? first : 0), held, work.begin() + 1);
  std::fill(work.begin() + 1 + held, work.end(), 0.0f);
  work[0] = 0.0f;
}
inline void CopyPadded(const TSingleDynArray& samples, int padded, TSingleDynArray& work) {
  CopyPaddedRange(samples, 1, padded, padded, work);
}

// The samples a transform over `padded` values reads: the trace itself where it holds them all
// (its zero tail included), so that the transform reads them where they lie; else `work`, filled
// as CopyPadded fills it.
inline const TSingleDynArray& PaddedSamples(const TSingleDynArray& samples, int padded,
                                            TSingleDynArray& work) {
  if (HeldCount(samples, padded) == padded) return samples;
  CopyPadded(samples, padded, work);
  return work;
}

// out[1..padded] := the forward transform of samples[1..padded], zero where the array ends.
inline void PaddedForwardTransform(const TSingleDynArray& samples, int padded,
                                   TSingleDynArray& out) {
  if (&PaddedSamples(samples, padded, out) == &out) {
    RealFFT(out, padded, 1);
  } else {
    RealForwardFFT(std::span(samples).subspan(1, static_cast<size_t>(padded)), out, padded);
  }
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
