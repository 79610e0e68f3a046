#include "mainwindow/notch_weights.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "data/fft_filter.h"

namespace tembrix {
namespace {

// Multiplies weights by the band stop from f1 to f4 Hz (pass edges f2, f3) exactly as
// FFTFilterWeights forms it: edge bins Trunc(f * s) with s = n dt in seconds rounded through
// 32-bit floats, clamped to 1 .. n/2; raised-cosine flanks, zero between the pass edges, and
// untouched outside the flanks.
void MultiplyBandStop(std::vector<float>& weights, int n, float timeScale, float f1, float f2,
                      float f3, float f4) {
  const float s = static_cast<float>(static_cast<float>(n * 0.000001) * timeScale);
  const int half = n / 2;
  const auto bin = [&](float f) {
    const double product = static_cast<double>(f) * s;
    return std::isnan(product) ? 0 : static_cast<int>(std::clamp(product, -1.0, half + 1.0));
  };
  const int i1 = std::clamp(bin(f1), 1, half);
  const int i2 = std::clamp(bin(f2), i1, half);
  const int i3 = std::max(std::min(bin(f3), half), i2);
  const int i4 = bin(f4) > i3 ? std::min(bin(f4), half) : i3;
  const double cLo = i2 - i1 >= 1 ? std::numbers::pi / (i2 - i1) : 0;
  const double cHi = i4 - i3 >= 1 ? std::numbers::pi / (i4 - i3) : 0;
  const auto flank = [](double x) { return static_cast<float>(0.5 + 0.5 * std::cos(x)); };
  const int last = static_cast<int>(weights.size()) - 1;
  for (int m = i1; m <= std::min(i4, last); ++m) {
    const float w = m < i2 ? flank((m - i1) * cLo) : m <= i3 ? 0.0f : flank((i4 - m) * cHi);
    weights[m] *= w;
  }
}

}  // namespace

std::vector<float> NotchWeights(int n, float timeScale, int64_t multiples) {
  if (n < 2 || !std::has_single_bit(static_cast<unsigned>(n))) return {};
  // Without a positive sample interval no frequency can be placed: the filters pass nothing.
  if (!(timeScale > 0)) return std::vector<float>(static_cast<size_t>(n / 2), 0.0f);
  std::vector<float> weights(static_cast<size_t>(n / 2), 1.0f);
  for (int64_t k = 1; k <= std::max<int64_t>(multiples, 1); ++k) {
    const float f = static_cast<float>(kMainsFrequency * k);
    MultiplyBandStop(weights, n, timeScale, f - 2, f - 1, f + 1, f + 2);
  }
  return weights;
}

}  // namespace tembrix
