#include "processing/notch_weights.h"

#include <algorithm>
#include <bit>

#include "data/fft_filter.h"

namespace tembrix {

std::vector<float> NotchWeights(int n, float timeScale, int64_t multiples) {
  if (n < 2 || !std::has_single_bit(static_cast<unsigned>(n))) return {};
  // Without a positive sample interval no frequency can be placed: the filters pass nothing.
  if (!(timeScale > 0)) return std::vector<float>(static_cast<size_t>(n / 2), 0.0f);
  std::vector<float> weights(static_cast<size_t>(n / 2), 1.0f);
  for (int64_t k = 1; k <= std::max<int64_t>(multiples, 1); ++k) {
    const float f = static_cast<float>(kMainsFrequency * k);
    FFTMultiplyBandStop(weights, n, timeScale, f - 2, f - 1, f + 1, f + 2);
  }
  return weights;
}

}  // namespace tembrix
