#include "processing/notch_weights.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/fft_filter.h"

namespace tembrix {
namespace {

// The weights of the pairs 1 .. n/2 - 1; element 0 belongs to no pair.
std::vector<float> PairWeights(const std::vector<float>& weights) {
  return std::vector<float>(weights.begin() + 1, weights.end());
}

// The notch as the filter forms it: one FFTFilterWeights band stop per multiple of 50 Hz,
// multiplied in order.
std::vector<float> ProductOfBandStops(int n, float timeScale, int multiples) {
  std::vector<float> product(static_cast<size_t>(n / 2), 1.0f);
  std::vector<float> band;
  for (int k = 1; k <= std::max(multiples, 1); ++k) {
    const float f = 50.0f * k;
    FFTFilterWeights(band, n, timeScale, f - 2, f - 1, f + 1, f + 2, true, kCosineBandPass, 0);
    for (size_t m = 1; m < product.size(); ++m) product[m] *= band[m];
  }
  return product;
}

TEST(NotchWeights, EqualTheProductOfTheFiltersBandStops) {
  struct Case {
    int n;
    float timeScale;  // microseconds
    int multiples;
  };
  const Case cases[] = {
      {16384, 1000.0f, 10},  // 1 ms: up to the Nyquist frequency of 500 Hz
      {4096, 370.0f, 27},    // bands whose edges fall between bins
      {16384, 1000.0f, 0},   // no harmonics: the 50 Hz band alone
      {16, 1000.0f, 10},     // bins wider than the bands: the stops overlap
      {1024, 0.0f, 10},      // no sample interval: nothing passes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PairWeights(NotchWeights(c.n, c.timeScale, c.multiples)),
              PairWeights(ProductOfBandStops(c.n, c.timeScale, c.multiples)))
        << c.n << " at " << c.timeScale << " us, " << c.multiples << " multiples";
  }
}

}  // namespace
}  // namespace tembrix
