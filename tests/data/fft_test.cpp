#include "data/fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <span>
#include <vector>

#include "data/fft_engine.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

using LongComplex = std::complex<long double>;

// 1-based array holding `values` from index 1.
std::vector<float> OneBased(const std::vector<float>& values) {
  std::vector<float> data(values.size() + 1);
  std::copy(values.begin(), values.end(), data.begin() + 1);
  return data;
}

std::vector<float> RandomSamples(int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
  std::vector<float> data(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) data[i] = uniform(generator);
  return data;
}

// The definition itself, summed at long double: sum over j of x(j) exp(sign 2 pi i j k / n),
// for the 1-based real array x or (complexInput) the interleaved complex one. The powers come
// from a running product, whose long double rounding stays below 1e-13 over 2^20 steps.
LongComplex DirectTerm(const std::vector<float>& x, int n, int k, int sign, bool complexInput) {
  const long double angle = sign * 2 * std::numbers::pi_v<long double> * k / n;
  const long double stepRe = std::cos(angle), stepIm = std::sin(angle);
  long double rootRe = 1, rootIm = 0, re = 0, im = 0;
  for (int j = 0; j < n; ++j) {
    const long double valueRe = complexInput ? x[2 * j + 1] : x[j + 1];
    const long double valueIm = complexInput ? x[2 * j + 2] : 0;
    re += valueRe * rootRe - valueIm * rootIm;
    im += valueRe * rootIm + valueIm * rootRe;
    const long double nextRe = rootRe * stepRe - rootIm * stepIm;
    rootIm = rootRe * stepIm + rootIm * stepRe;
    rootRe = nextRe;
  }
  return {re, im};
}

// The transform stores 32-bit floats after every step, so each output may be off from the exact
// sum by a few float roundings per step, relative to the size of the input: the Euclidean norm
// of the input times 1e-6 (about 16 float epsilons) per halving step.
double Tolerance(const std::vector<float>& x, int values) {
  long double energy = 0;
  for (int i = 1; i <= values; ++i) energy += static_cast<long double>(x[i]) * x[i];
  return 1e-6 * std::log2(std::max(values, 2)) * std::sqrt(static_cast<double>(energy)) + 1e-7;
}

// Frequency indices to check: all of them for short transforms, else the ends, the quarter and
// a spread of others.
std::vector<int> BinsToCheck(int terms) {
  if (terms <= 1024) {
    std::vector<int> all(static_cast<size_t>(terms));
    for (int k = 0; k < terms; ++k) all[k] = k;
    return all;
  }
  std::vector<int> bins = {
      0, 1, 2, terms / 4 - 1, terms / 4, terms / 4 + 1, terms / 2 - 1, terms / 2, terms - 1};
  std::mt19937 generator(7);
  std::uniform_int_distribution<int> anyBin(0, terms - 1);
  for (int i = 0; i < 40; ++i) bins.push_back(anyBin(generator));
  return bins;
}

// Checks data (the packing of RealFFT forward) against the direct sums of the samples.
void ExpectPackingOf(const std::vector<float>& samples, const std::vector<float>& packed, int n) {
  const double tolerance = Tolerance(samples, n);
  for (int k : BinsToCheck(n / 2 + 1)) {
    const LongComplex expected = DirectTerm(samples, n, k, 1, false);
    if (k == 0 || k == n / 2) {
      EXPECT_NEAR(packed[k == 0 ? 1 : 2], static_cast<double>(expected.real()), tolerance)
          << "n " << n << " k " << k;
    } else {
      EXPECT_NEAR(packed[2 * k + 1], static_cast<double>(expected.real()), tolerance)
          << "n " << n << " k " << k;
      EXPECT_NEAR(packed[2 * k + 2], static_cast<double>(expected.imag()), tolerance)
          << "n " << n << " k " << k;
    }
  }
}

TEST(RealFFT, PacksOneToFourAsDcNyquistAndOneTerm) {
  // H(0) = 10, H(2) = 1 - 2 + 3 - 4 = -2, H(1) = 1 + 2i - 3 - 4i = -2 - 2i.
  std::vector<float> data = OneBased({1, 2, 3, 4});
  RealFFT(data, 4, 1);
  // Not exact: the twiddle of a quarter turn has a cosine of 6e-17 in double, not 0.
  const std::vector<float> expected = {10, -2, -2, -2};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(data[i], expected[i - 1], 1e-6) << "element " << i;
}

TEST(RealFFT, PacksOneToEightAsTheDirectSums) {
  const std::vector<float> samples = OneBased({1, 2, 3, 4, 5, 6, 7, 8});
  std::vector<float> data = samples;
  RealFFT(data, 8, 1);
  EXPECT_NEAR(data[1], 36, 1e-5);  // the sum
  EXPECT_NEAR(data[2], -4, 1e-5);  // alternating sum
  ExpectPackingOf(samples, data, 8);
}

// The engine is built for two lane widths (see fft_engine.h); the transform tests run with each
// that the processor has.
class EveryLaneWidth : public testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    if (!fft_engine::UseLaneWidth(GetParam())) GTEST_SKIP() << "processor lacks this width";
  }
  void TearDown() override { fft_engine::UseLaneWidth(widthBefore_); }

 private:
  size_t widthBefore_ = fft_engine::LaneWidth();
};

INSTANTIATE_TEST_SUITE_P(Lanes, EveryLaneWidth, testing::Values(4, 8));

// Sizes that reach every path of the transform: the smallest ones, the steps done in cache, the
// long steps before them (beyond 8192 samples) and the twiddles kept as coarse times fine steps
// (beyond 65536 samples).
const int kSizes[] = {2, 4, 8, 16, 32, 64, 128, 1024, 16384, 32768, 1 << 18};

TEST_P(EveryLaneWidth, RealFFTMatchesTheDirectSumsAndInverts) {
  for (int n : kSizes) {
    const std::vector<float> samples = RandomSamples(n, static_cast<unsigned>(n));
    std::vector<float> data = samples;
    RealFFT(data, n, 1);
    ExpectPackingOf(samples, data, n);

    RealFFT(data, n, -1);
    // The inverse works on the spectrum, whose norm is sqrt(n / 2) times the samples' norm.
    const double tolerance = Tolerance(samples, n) * std::sqrt(n / 2.0);
    for (int i = 1; i <= n; ++i) {
      ASSERT_NEAR(data[i], n / 2.0 * samples[i], tolerance) << "n " << n << " i " << i;
    }
  }
}

// Reading the samples where they lie gives the transform of a copy to the bit, and leaves them.
TEST_P(EveryLaneWidth, RealForwardFFTOfSamplesInPlaceEqualsTheInPlaceTransform) {
  for (int n : kSizes) {
    const std::vector<float> samples = RandomSamples(n, static_cast<unsigned>(n) + 7);
    std::vector<float> inPlace = samples;
    RealFFT(inPlace, n, 1);
    std::vector<float> out;
    RealForwardFFT(std::span(samples).subspan(1), out, n);
    ASSERT_EQ(out.size(), samples.size()) << "n " << n;
    EXPECT_TRUE(std::equal(inPlace.begin() + 1, inPlace.end(), out.begin() + 1)) << "n " << n;
    EXPECT_EQ(samples, RandomSamples(n, static_cast<unsigned>(n) + 7)) << "n " << n;
  }
  // Too few samples, or no power of two: out stays as it was.
  std::vector<float> out = {0, 9};
  RealForwardFFT(std::vector<float>(3, 1.0f), out, 4);
  RealForwardFFT(std::vector<float>(6, 1.0f), out, 6);
  EXPECT_EQ(out, (std::vector<float>{0, 9}));
}

// The inverse in two parts gives the inverse to the bit; between them the samples are the same
// values in another order, the first pair in place.
TEST_P(EveryLaneWidth, InverseInTwoPartsIsTheInverseReordered) {
  for (int n : kSizes) {
    std::vector<float> whole = RandomSamples(n, static_cast<unsigned>(n) + 3);
    std::vector<float> parts = whole;
    RealFFT(whole, n, -1);
    InverseRealFFTUnordered(parts, n);
    EXPECT_EQ(parts[1], whole[1]) << "n " << n;
    EXPECT_EQ(parts[2], whole[2]) << "n " << n;
    std::vector<float> sortedParts(parts.begin() + 1, parts.end());
    std::vector<float> sortedWhole(whole.begin() + 1, whole.end());
    std::sort(sortedParts.begin(), sortedParts.end());
    std::sort(sortedWhole.begin(), sortedWhole.end());
    EXPECT_EQ(sortedParts, sortedWhole) << "n " << n;
    ReorderInverseRealFFT(parts, n);
    EXPECT_EQ(parts, whole) << "n " << n;
  }
}

TEST_P(EveryLaneWidth, ComplexFFTMatchesTheDirectSumsInBothDirections) {
  for (int nn : {2, 4, 8, 16, 256, 8192, 32768}) {
    for (int isign : {1, -1}) {
      const std::vector<float> input = RandomSamples(2 * nn, static_cast<unsigned>(nn + isign));
      std::vector<float> data = input;
      ComplexFFT(data, nn, isign);
      const double tolerance = Tolerance(input, 2 * nn);
      for (int k : BinsToCheck(nn)) {
        const LongComplex expected = DirectTerm(input, nn, k, isign, true);
        EXPECT_NEAR(data[2 * k + 1], static_cast<double>(expected.real()), tolerance)
            << "nn " << nn << " isign " << isign << " k " << k;
        EXPECT_NEAR(data[2 * k + 2], static_cast<double>(expected.imag()), tolerance)
            << "nn " << nn << " isign " << isign << " k " << k;
      }
    }
  }
}

TEST(RealFFT, ConstantGivesOnlyTheDcTerm) {
  for (int n : {2, 64, 1 << 14}) {
    std::vector<float> data(static_cast<size_t>(n) + 1, 0.75f);
    RealFFT(data, n, 1);
    EXPECT_NEAR(data[1], 0.75 * n, 1e-6 * n);
    for (int i = 2; i <= n; ++i) ASSERT_NEAR(data[i], 0, 1e-5 * std::log2(n)) << i;
  }
}

TEST(RealFFT, LeavesDataUnchangedWhenNoTransformApplies) {
  const std::vector<float> original = RandomSamples(8, 3);
  struct Case {
    int n;
    int isign;
  };
  // Too short, no direction, not a power of two, longer than the array.
  for (Case c : {Case{1, 1}, Case{0, 1}, Case{-8, -1}, Case{8, 0}, Case{6, 1}, Case{16, 1}}) {
    std::vector<float> data = original;
    RealFFT(data, c.n, c.isign);
    EXPECT_EQ(data, original) << "n " << c.n << " isign " << c.isign;
    ComplexFFT(data, c.n / 2, c.isign);
    EXPECT_EQ(data, original) << "nn " << c.n / 2 << " isign " << c.isign;
  }
}

TEST(AmplitudeSpectrum, BinCentredCosineShowsItsAmplitudeInOneElement) {
  struct Case {
    int n;
    int m;
    float amplitude;
    float dt;
  };
  for (Case c : {Case{1024, 10, 2.5f, 1.0f}, Case{1024, 511, 1.0f, 0.5f}, Case{4096, 1, 3.0f, 2.0f},
                 Case{1 << 14, 1000, 1.0f, 0.25f}}) {
    std::vector<float> data(static_cast<size_t>(c.n) + 1);
    for (int i = 1; i <= c.n; ++i) {
      data[i] =
          c.amplitude * static_cast<float>(std::cos(2 * std::numbers::pi * c.m * (i - 1) / c.n));
    }
    std::vector<float> spectrum(static_cast<size_t>(c.n) + 1);
    float df = -1;
    AmplitudeSpectrum(data, spectrum, c.n, c.dt, df, false);

    EXPECT_FLOAT_EQ(df, 1000.0f / (c.n * c.dt));
    const double expected = c.amplitude * c.n * 0.001 * c.dt / std::sqrt(2.0);
    for (int k = 1; k <= c.n / 2; ++k) {
      // Relative to the peak: the float transform leaves rounding noise of about 1e-7 of it.
      ASSERT_NEAR(spectrum[k], k == c.m + 1 ? expected : 0.0, 1e-5 * expected)
          << "n " << c.n << " m " << c.m << " k " << k;
    }
  }
}

TEST(AmplitudeSpectrum, TwoSamplesGiveZeroAndHalfTheRate) {
  for (float dt : {4.0f, 0.0f}) {
    std::vector<float> data = OneBased({3, -1});
    std::vector<float> spectrum(3, 9.0f);
    float df = -1;
    AmplitudeSpectrum(data, spectrum, 2, dt, df, false);
    EXPECT_EQ(spectrum[1], 0.0f) << "dt " << dt;
    EXPECT_EQ(df, dt > 0 ? 500.0f / dt : 0.0f) << "dt " << dt;
  }
}

TEST(AmplitudeSpectrum, NoPositiveSampleIntervalGivesNoSpectrum) {
  const std::vector<float> data = RandomSamples(64, 5);
  for (float dt : {0.0f, -2.0f}) {
    std::vector<float> spectrum(65, 9.0f);
    float df = 1;
    AmplitudeSpectrum(data, spectrum, 64, dt, df, false);
    EXPECT_EQ(df, 0.0f) << "dt " << dt;
    for (int k = 1; k <= 32; ++k) ASSERT_EQ(spectrum[k], 0.0f) << "dt " << dt << " k " << k;
  }
}

TEST(AmplitudeSpectrum, CosineTaperRampsFirstAndLastHundredSamples) {
  // n = 128 makes the two ramps overlap (samples 28 to 100), where the end ramp wins.
  for (int n : {128, 1024}) {
    const std::vector<float> data = RandomSamples(n, 11);
    std::vector<float> tapered = data;
    for (int i = 1; i <= n; ++i) {
      double w = 1;
      if (i <= 100) w = 1 - std::cos(i * 0.01 * 1.570796327);
      if (i >= n - 100) w = 1 - std::cos((n - i) * 0.01 * 1.570796327);
      tapered[i] = data[i] * static_cast<float>(w);
    }
    std::vector<float> withTaper(static_cast<size_t>(n) + 1), byHand(withTaper);
    float df = 0;
    AmplitudeSpectrum(data, withTaper, n, 1.0f, df, true);
    AmplitudeSpectrum(tapered, byHand, n, 1.0f, df, false);
    for (int k = 1; k <= n / 2; ++k) ASSERT_EQ(withTaper[k], byHand[k]) << "n " << n << " k " << k;
  }
}

TEST(AmplitudeSpectrum, SamplesBeyondTheArrayCountAsZeroTail) {
  const std::vector<float> shortData = RandomSamples(100, 13);
  std::vector<float> padded = shortData;
  padded.resize(257, 0.0f);
  std::vector<float> fromShort(10), fromPadded(257);
  float df = 0;
  AmplitudeSpectrum(shortData, fromShort, 256, 1.0f, df, false);
  AmplitudeSpectrum(padded, fromPadded, 256, 1.0f, df, false);
  ASSERT_GE(fromShort.size(), 257u);
  for (int k = 1; k <= 128; ++k) ASSERT_EQ(fromShort[k], fromPadded[k]) << k;
}

TEST(NextPowerOfTwo, GivesSmallestPowerNotBelowAtLeastTwo) {
  MessageRecorder boxes;
  const int64_t limit = int64_t{1} << 30;
  const struct {
    int64_t n;
    int expected;
  } cases[] = {{0, 2}, {-5, 2}, {1, 2},       {2, 2},       {3, 4},
               {4, 4}, {5, 8},  {1024, 1024}, {1025, 2048}, {limit, static_cast<int>(limit)}};
  for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c.n), c.expected) << c.n;
  EXPECT_TRUE(boxes.Entries().empty());
}

TEST(NextPowerOfTwo, RefusesCountsAboveTwoToTheThirtiethLeavingTheBoxToItsCaller) {
  MessageRecorder boxes;
  EXPECT_EQ(NextPowerOfTwo((int64_t{1} << 30) + 1), 0);
  EXPECT_TRUE(boxes.Entries().empty());
  EXPECT_NE(TooManySamplesMessage((int64_t{1} << 30) + 1).find("1073741825"), std::string::npos);
}

TEST(SignedPeak, TakesFirstValueOfLargestMagnitudeWithItsSign) {
  const std::vector<float> data = OneBased({1, -3, 3, 2});
  EXPECT_EQ(SignedPeak(data, 3), -3.0f);
  EXPECT_EQ(SignedPeak(data, 1), 1.0f);
  EXPECT_EQ(SignedPeak(data, 0), 0.0f);
  EXPECT_EQ(SignedPeak(data, -2), 0.0f);
  EXPECT_EQ(SignedPeak(OneBased({-0.5f, 0.25f}), 2), -0.5f);
  // A count past the end of the array reads only what the array holds.
  EXPECT_EQ(SignedPeak(OneBased({2, -1}), 1000), 2.0f);
  // Past the first few values the magnitudes are compared in lanes; the first of equal ones wins.
  std::vector<float> longer(40, 0.5f);
  longer[17] = -7.0f;
  longer[29] = 7.0f;
  EXPECT_EQ(SignedPeak(longer, 39), -7.0f);
}

TEST(SignedPeak, PassesOverValuesThatAreNoNumberUnlessTheFirstIsOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(SignedPeak(OneBased({1, nan, -2, nan, 1.5f, 0, 0, 0, 0, 0, 0}), 11), -2.0f);
  EXPECT_TRUE(std::isnan(SignedPeak(OneBased({nan, 5, -9}), 3)));
  EXPECT_EQ(SignedPeak(OneBased({-0.0f, 0.0f}), 2), -0.0f);
  EXPECT_TRUE(std::signbit(SignedPeak(OneBased({-0.0f, 0.0f}), 2)));
}

TEST(SignOf, ZeroCountsAsPositive) {
  EXPECT_EQ(SignOf(0.0f), 1);
  EXPECT_EQ(SignOf(-0.0f), 1);
  EXPECT_EQ(SignOf(2.5f), 1);
  EXPECT_EQ(SignOf(-1e-30f), -1);
}

TEST(RealPower, RoundsToFloatAndTreatsTinyBasesAsZero) {
  EXPECT_EQ(RealPower(0, 0), 0.0);
  EXPECT_EQ(RealPower(1e-21, 5), 0.0);
  EXPECT_EQ(RealPower(-2, 2), 4.0);
  EXPECT_EQ(RealPower(2, 0.5), static_cast<double>(1.4142135f));
  EXPECT_EQ(RealPower(3, 2), 9.0);
  // An odd power of a negative base is negative, as the ordinary power.
  EXPECT_EQ(RealPower(-2, 3), -8.0);
}

}  // namespace
}  // namespace tembrix
