#include "data/magnitude_peak.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "vcl/core/vector_state.h"

namespace tembrix {

float LargestMagnitude(const std::vector<float>& samples, int64_t first, int64_t last) {
  ClearUpperVectorHalves();
  first = std::max<int64_t>(first, 1);
  last = std::min<int64_t>(last, static_cast<int64_t>(samples.size()) - 1);
  // Independent lanes of four vectors, so that neither the comparisons nor their dependence on
  // the largest so far hold the loop up; the largest value is the same in any order.
  constexpr int kLanes = 4;  // one vector of the baseline instruction set
  constexpr int kVectors = 4;
  using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
  using Bits = int32_t __attribute__((vector_size(kLanes * sizeof(float))));
  constexpr int32_t kMagnitudeBits = 0x7fffffff;
  Bits largest[kVectors] = {};
  int64_t i = first;
  for (; i + kVectors * kLanes - 1 <= last; i += kVectors * kLanes) {
    for (int v = 0; v < kVectors; ++v) {
      Bits magnitude;
      std::memcpy(&magnitude, samples.data() + i + v * kLanes, sizeof magnitude);
      magnitude &= kMagnitudeBits;
      // All lanes where the new magnitude is larger (never where it is not a number).
      const Bits larger = std::bit_cast<Lanes>(largest[v]) < std::bit_cast<Lanes>(magnitude);
      largest[v] = (larger & magnitude) | (~larger & largest[v]);
    }
  }
  float result = 0.0f;
  for (const Bits& vector : largest) {
    for (int lane = 0; lane < kLanes; ++lane) {
      result = std::max(result, std::bit_cast<float>(vector[lane]));
    }
  }
  for (; i <= last; ++i) result = std::max(result, std::fabs(samples[static_cast<size_t>(i)]));
  return result;
}

float LargestMagnitude(const std::vector<float>& samples, int32_t count) {
  return LargestMagnitude(samples, 1, count);
}

int64_t FirstLargestMagnitudeIndex(const std::vector<float>& samples, int64_t first, int64_t last) {
  first = std::max<int64_t>(first, 1);
  last = std::min<int64_t>(last, static_cast<int64_t>(samples.size()) - 1);
  if (first > last || std::isnan(samples[static_cast<size_t>(first)])) return first;
  // The first sample is a number, so the largest magnitude is at least its own and is found.
  const float largest = LargestMagnitude(samples, first, last);
  int64_t i = first;
  while (std::fabs(samples[static_cast<size_t>(i)]) != largest) ++i;
  return i;
}

}  // namespace tembrix
