/*
 * Checks the frequency-domain filter and its weight tables on 1-based arrays of 1024 samples. Tone
 * builds a cosine-plus-sine on one frequency index, Filtered runs FFTFilter on it and Deviation
 * compares the output with the tone scaled by the expected gain, so each weighting is checked bin
 * by bin without phase shift. Further cases cover empty bands, unknown time bases, undefined
 * types, in-place use, multiplied weight tables, FFTIntegrateDifferentiate's scaling and taper,
 * and the shortcuts that store only part of an inverse.
 */
#include "data/fft_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/fft.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

// 1024 samples 976.5625 microseconds apart span exactly one second: pair m is m Hz, and the
// filter's bin scale (1024e-6 rounded to float, times the interval, rounded) is exactly 1.
constexpr int kN = 1024;
// In microseconds; the fixture divides it by 1000 for TimeIncrement, while Filtered passes it
// unchanged as the time scale.
constexpr float kTimeScale = 976.5625f;

// The DIN weightings take their frequencies from the current measurement's sample interval.
class FFTFilterOnOneSecond : public testing::Test {
 protected:
  // TimeIncrement is a shared global, so it is set here and put back in TearDown for the tests
  // that follow.
  void SetUp() override { TimeIncrement = kTimeScale / 1000; }
  void TearDown() override { TimeIncrement = incrementBefore_; }

 private:
  // The initialiser runs when the fixture is built, before SetUp, so it keeps the value TearDown
  // restores.
  float incrementBefore_ = TimeIncrement;
};

// A tone on frequency index m with a cosine and a sine part, so that a weight applied to one
// element of a pair only, or any phase shift, shows in the output.
std::vector<float> Tone(int m, double cosine, double sine) {
  // Index 0 stays 0; the samples sit at 1 to kN as FFTFilter reads them.
  std::vector<float> data(kN + 1);
  for (int i = 1; i <= kN; ++i) {
    // The phase is 0 on sample 1, so m whole periods fit the record and the tone falls exactly on
    // bin m.
    const double phase = 2 * std::numbers::pi * m * (i - 1) / kN;
    data[i] = static_cast<float>(cosine * std::cos(phase) + sine * std::sin(phase));
  }
  return data;
}

// Largest deviation of out[1..n] from expected[1..n].
double Deviation(const std::vector<float>& out, const std::vector<float>& expected) {
  double largest = 0;
  for (int i = 1; i <= kN; ++i)
    largest = std::max<double>(largest, std::fabs(out[i] - expected[i]));
  return largest;
}

std::vector<float> Scaled(const std::vector<float>& data, double factor) {
  std::vector<float> scaled(data.size());
  // Index 0 stays 0, matching the unused slot of the data.
  for (size_t i = 1; i < data.size(); ++i) scaled[i] = static_cast<float>(data[i] * factor);
  return scaled;
}

// f1 to f4 are the band corners in Hz, bandStop inverts the band, and type and order select the
// weighting.
struct Filter {
  float f1, f2, f3, f4;
  bool bandStop;
  int type;
  int order;
};

std::vector<float> Filtered(const std::vector<float>& in, const Filter& f,
                            float timeScale = kTimeScale) {
  std::vector<float> out(kN + 1);
  FFTFilter(in, out, kN, timeScale, f.f1, f.f2, f.f3, f.f4, f.bandStop, f.type, f.order);
  return out;
}

// Cosine ramps from 40 to 45 Hz and from 55 to 60 Hz, inverted to a stop band: 1 outside, 0 from
// 45 to 55.
const Filter kWideStop{40, 45, 55, 60, true, kCosineBandPass, 0};
const Filter kNotch{48, 49, 51, 52, true, kCosineBandPass, 0};
const Filter kCosine{10, 20, 100, 120, false, kCosineBandPass, 0};
// The outer corners are ignored by the Butterworth types.
const Filter kButterworth{0, 20, 80, 999, false, kButterworthBandPass, 3};
const Filter kHighPass{20, 20, 0, 0, false, kButterworthHighPass, 1};
const Filter kDin1{0, 0, 0, 0, false, kDinLine1, 3};
const Filter kDin2{0, 0, 0, 0, false, kDinLine2, 3};
const Filter kDin3{0, 0, 0, 0, false, kDinLine3, 3};

TEST_F(FFTFilterOnOneSecond, WeightsEachFrequencyAsTabulatedWithoutPhaseShift) {
  // The high pass is scaled to exactly 1 at bin 511: its first-order gain there, about 0.99923,
  // divides the expected gains below it.
  const double highPassTop = 1 / std::sqrt(1 + std::pow(20.0 / 511, 2));
  // Worked gains: at 42 Hz, two fifths into the 40 to 45 ramp, the stop weight is 0.5 +
  // 0.5·cos(2π/5), about 0.65; the Butterworth values fit 1/sqrt(1 + x^6) with x = (f² − 40²)/(60
  // f), giving x = −1 at 20 Hz and ±2.5 at 10 and 160 Hz.
  const struct {
    const char* name;
    Filter filter;
    int m;
    double gain;
  } cases[] = {
      {"band stop below", kWideStop, 39, 1},
      {"band stop at f1", kWideStop, 40, 1},
      {"band stop lower edge", kWideStop, 42, 0.5 + 0.5 * std::cos(2 * std::numbers::pi / 5)},
      {"band stop at f2", kWideStop, 45, 0},
      {"band stop centre", kWideStop, 50, 0},
      {"band stop at f3", kWideStop, 55, 0},
      {"band stop upper edge", kWideStop, 57, 0.5 + 0.5 * std::cos(3 * std::numbers::pi / 5)},
      {"band stop at f4", kWideStop, 60, 1},
      {"notch below", kNotch, 47, 1},
      {"notch 50 Hz", kNotch, 50, 0},
      {"notch above", kNotch, 53, 1},
      {"cosine below", kCosine, 5, 0},
      {"cosine at f1", kCosine, 10, 0},
      {"cosine rising", kCosine, 12, 0.5 - 0.5 * std::cos(0.2 * std::numbers::pi)},
      {"cosine rising half", kCosine, 15, 0.5},
      {"cosine at f2", kCosine, 20, 1},
      {"cosine pass", kCosine, 60, 1},
      {"cosine at f3", kCosine, 100, 1},
      {"cosine falling half", kCosine, 110, 0.5},
      {"cosine falling last", kCosine, 119, 0.5 - 0.5 * std::cos(std::numbers::pi / 20)},
      {"cosine at f4", kCosine, 120, 0},
      {"cosine above", kCosine, 300, 0},
      {"butterworth centre", kButterworth, 40, 1},
      {"butterworth lower corner", kButterworth, 20, 1 / std::sqrt(2.0)},
      {"butterworth upper corner", kButterworth, 80, 1 / std::sqrt(2.0)},
      {"butterworth octave below", kButterworth, 10, 1 / std::sqrt(1 + std::pow(2.5, 6))},
      {"butterworth two octaves up", kButterworth, 160, 1 / std::sqrt(1 + std::pow(2.5, 6))},
      {"high pass corner", kHighPass, 20, 1 / std::sqrt(2.0) / highPassTop},
      {"high pass octave below", kHighPass, 10, 1 / std::sqrt(5.0) / highPassTop},
      {"high pass top", kHighPass, 511, 1},
      {"DIN line 1 at 10 Hz", kDin1, 10, 1},
      {"DIN line 1 at 30 Hz", kDin1, 30, 20.0 / 30},
      {"DIN line 1 at 50 Hz", kDin1, 50, 0.5},
      {"DIN line 1 at 75 Hz", kDin1, 75, 20.0 / 45},
      {"DIN line 1 at 100 Hz", kDin1, 100, 0.4},
      {"DIN line 1 at 200 Hz", kDin1, 200, 0.4},
      {"DIN line 2 at 30 Hz", kDin2, 30, 0.5},
      {"DIN line 2 at 50 Hz", kDin2, 50, 1.0 / 3},
      {"DIN line 2 at 75 Hz", kDin2, 75, 5.0 / 17.5},
      {"DIN line 2 at 200 Hz", kDin2, 200, 0.25},
      {"DIN line 3 at 30 Hz", kDin3, 30, 3.0 / 5.5},
      {"DIN line 3 at 50 Hz", kDin3, 50, 0.375},
      {"DIN line 3 at 75 Hz", kDin3, 75, 3.0 / 9},
      {"DIN line 3 at 200 Hz", kDin3, 200, 0.3},
  };
  // Each case uses cosine 1.5 and sine −0.8, so a weight on one half of a pair, or a phase shift,
  // changes the output.
  for (const auto& c : cases) {
    const std::vector<float> tone = Tone(c.m, 1.5, -0.8);
    // The transforms round to float: a few 1e-7 of the tone's size.
    EXPECT_LT(Deviation(Filtered(tone, c.filter), Scaled(tone, c.gain)), 2e-5) << c.name;
  }
}

TEST(FFTFilter, BothCosineFormsGiveTheSameCurve) {
  std::vector<float> cosine, squaredCosine;
  // The plain and squared cosine forms, with the same corners, are compared weight by weight.
  FFTFilterWeights(cosine, kN, kTimeScale, 10, 20, 100, 120, false, kCosineBandPass, 0);
  FFTFilterWeights(squaredCosine, kN, kTimeScale, 10, 20, 100, 120, false, kSquaredCosineBandPass,
                   0);
  ASSERT_EQ(cosine.size(), squaredCosine.size());
  // 1 - cos(x)^2 and 0.5 - 0.5 cos(2x) differ by rounding only.
  for (size_t m = 1; m < cosine.size(); ++m) ASSERT_NEAR(cosine[m], squaredCosine[m], 1e-6) << m;
}

TEST(FFTFilter, HighPassBelowTheFirstBinRisesToExactlyOneAtTheTop) {
  std::vector<float> weights;
  // Corners of 0.5 Hz lie below the first 1 Hz bin; the table still holds kN/2 weights, never
  // falling, and ends at exactly 1.
  FFTFilterWeights(weights, kN, kTimeScale, 0.5f, 0.5f, 0, 0, false, kButterworthHighPass, 1);
  ASSERT_EQ(weights.size(), size_t{kN / 2});
  EXPECT_EQ(weights[kN / 2 - 1], 1.0f);
  for (int m = 2; m < kN / 2; ++m) ASSERT_GE(weights[m], weights[m - 1]) << m;
}

TEST_F(FFTFilterOnOneSecond, PassesNothingWhereTheBandIsEmptyOrTheTimeBaseUnknown) {
  // Tones on 30, 400 and 511 cover low, high and top bins, so any weight left on shows.
  const std::vector<float> signal = [] {
    std::vector<float> sum = Tone(30, 1, 0.5);
    const std::vector<float> high = Tone(400, 0.7, 0.2), top = Tone(511, 0.3, -1);
    for (int i = 1; i <= kN; ++i) sum[i] += high[i] + top[i];
    return sum;
  }();
  // Bands above the 512 Hz Nyquist frequency, a Butterworth low corner at or above its high one,
  // and a sample interval that is zero, negative or not a number must all give silence.
  const struct {
    const char* name;
    Filter filter;
    float timeScale;
  } cases[] = {
      {"cosine corners above Nyquist", {600, 610, 700, 710, false, kCosineBandPass, 0}, kTimeScale},
      {"butterworth above Nyquist", {0, 600, 700, 0, false, kButterworthBandPass, 3}, kTimeScale},
      {"butterworth low above high", {0, 80, 20, 0, false, kButterworthBandPass, 3}, kTimeScale},
      {"butterworth low equals high", {0, 50, 50, 0, false, kButterworthBandPass, 3}, kTimeScale},
      {"no sample interval", kDin1, 0},
      {"negative sample interval", kNotch, -976.5625f},
      {"sample interval not a number", kHighPass, std::nanf("")},
  };
  const std::vector<float> silence(kN + 1, 0.0f);
  for (const auto& c : cases) {
    EXPECT_LT(Deviation(Filtered(signal, c.filter, c.timeScale), silence), 1e-5) << c.name;
  }
}

TEST_F(FFTFilterOnOneSecond, AlwaysRemovesDcAndNyquistAndOtherwiseLeavesUndefinedTypesAlone) {
  const std::vector<float> tone = Tone(30, 1, 0.5);
  std::vector<float> withDcAndNyquist = tone;
  // Adds a constant 2, the DC term, and ±0.5 alternating from sample to sample, the Nyquist term.
  for (int i = 1; i <= kN; ++i) withDcAndNyquist[i] += 2.0f + (i % 2 ? 0.5f : -0.5f);
  // Types -1, 3 and 8 select no weighting: the tone passes unchanged, but DC and Nyquist are still
  // removed.
  for (int type : {-1, 3, 8}) {
    const Filter undefined{10, 20, 100, 120, false, type, 3};
    EXPECT_LT(Deviation(Filtered(withDcAndNyquist, undefined), tone), 1e-5) << "type " << type;
  }
  // A constant holds only DC, so every defined type returns silence.
  const std::vector<float> constant(kN + 1, 3.25f), silence(kN + 1, 0.0f);
  for (const Filter& f : {kWideStop, kCosine, kButterworth, kHighPass, kDin2}) {
    EXPECT_LT(Deviation(Filtered(constant, f), silence), 1e-5) << "type " << f.type;
  }
}

TEST(FFTFilter, FiltersInPlaceWhenInputAndOutputAreOneArray) {
  const std::vector<float> tone = Tone(15, 1, 1);
  std::vector<float> data = tone;
  // Input and output being one vector must give the same result as a separate output.
  FFTFilter(data, data, kN, kTimeScale, 10, 20, 100, 120, false, kCosineBandPass, 0);
  EXPECT_EQ(data, Filtered(tone, kCosine));
}

TEST(FFTFilter, MultipliedWeightTablesActAsFiltersInSeries) {
  std::vector<float> signal = Tone(50, 1, 0);
  const std::vector<float> harmonic = Tone(100, 0.5, 0.5), between = Tone(75, 1, -1);
  for (int i = 1; i <= kN; ++i) signal[i] += harmonic[i] + between[i];

  std::vector<float> notch, harmonicNotch;
  FFTFilterWeights(notch, kN, kTimeScale, 48, 49, 51, 52, true, kCosineBandPass, 0);
  FFTFilterWeights(harmonicNotch, kN, kTimeScale, 98, 99, 101, 102, true, kCosineBandPass, 0);
  // Multiplying two tables weight by weight gives one table for both notches; FFTApplyWeights then
  // filters with it in a single pass.
  for (size_t m = 1; m < notch.size(); ++m) notch[m] *= harmonicNotch[m];
  std::vector<float> once(kN + 1);
  FFTApplyWeights(signal, once, kN, notch);

  std::vector<float> twice = Filtered(signal, kNotch);
  twice = Filtered(twice, {98, 99, 101, 102, true, kCosineBandPass, 0});
  // One pass with the product matches two passes, and both leave only the 75 Hz tone.
  EXPECT_LT(Deviation(once, twice), 1e-5);
  EXPECT_LT(Deviation(once, between), 1e-5);
}

TEST(FFTFilter, LeavesOutputAloneWhenNoTransformApplies) {
  const std::vector<float> in = Tone(30, 1, 0);
  const std::vector<float> before(kN + 1, 7.0f);
  // n 0 and 1 are too short, 1000 is no power of two and 2048 exceeds the 1025-element arrays: out
  // must keep its 7s.
  for (int n : {0, 1, 1000, 2048}) {
    std::vector<float> out = before;
    FFTFilter(in, out, n, kTimeScale, 10, 20, 100, 120, false, kCosineBandPass, 0);
    EXPECT_EQ(out, before) << "n " << n;
  }
}

// A cosine of amplitude a at m df integrates to a sine of amplitude a / (2 pi m df) and
// differentiates to minus a sine of amplitude a 2 pi m df.
TEST(FFTIntegrateDifferentiate, ScalesByTheAngularFrequencyAndShiftsAQuarterPeriod) {
  const struct {
    int m;
    float df;
    double amplitude;
  } cases[] = {{10, 1.0f, 2.0}, {100, 0.25f, 1.0}, {511, 2.0f, 0.5}, {1, 0.5f, 3.0}};
  for (const auto& c : cases) {
    // For m = 10 at df = 1, ω ≈ 62.8, so the amplitude-2 cosine integrates to a sine of about
    // 0.032.
    const double omega = 2 * std::numbers::pi * c.m * c.df;
    // Float rounding leaves about 1e-7 of the amplitude in every pair, which the step divides
    // or multiplies by that pair's angular frequency: at worst the lowest or the highest one.
    const double lowest = 2 * std::numbers::pi * c.df, highest = lowest * kN / 2;
    const double rounding = 5e-7 * c.amplitude;
    const std::vector<float> cosine = Tone(c.m, c.amplitude, 0);
    const std::string name = "m " + std::to_string(c.m);

    std::vector<float> integral = cosine;
    // After the data and kN come the mode, the frequency step df, the taper flag, the counted
    // samples and the taper width.
    FFTIntegrateDifferentiate(integral, kN, kIntegrate, c.df, false, kN, 0);
    EXPECT_LT(Deviation(integral, Tone(c.m, 0, c.amplitude / omega)), rounding / lowest) << name;

    // Differentiating the integral returns the cosine; its error grows with the highest angular
    // frequency relative to ω.
    FFTIntegrateDifferentiate(integral, kN, kDifferentiate, c.df, false, kN, 0);
    EXPECT_LT(Deviation(integral, cosine), rounding * highest / omega) << name;

    std::vector<float> derivative = cosine;
    FFTIntegrateDifferentiate(derivative, kN, kDifferentiate, c.df, false, kN, 0);
    EXPECT_LT(Deviation(derivative, Tone(c.m, 0, -c.amplitude * omega)), rounding * highest)
        << name;
  }
}

TEST(FFTIntegrateDifferentiate, ConstantOrUnknownIncrementGivesZero) {
  const std::vector<float> silence(kN + 1, 0.0f);
  for (int mode : {kIntegrate, kDifferentiate}) {
    std::vector<float> constant(kN + 1, 4.0f);
    // A constant has only DC, which both modes remove.
    FFTIntegrateDifferentiate(constant, kN, mode, 1.0f, false, kN, 0);
    EXPECT_LT(Deviation(constant, silence), 1e-5) << "mode " << mode;
    for (float df : {0.0f, -1.0f}) {
      std::vector<float> tone = Tone(20, 1, 1);
      FFTIntegrateDifferentiate(tone, kN, mode, df, false, kN, 0);
      // A df of 0 or −1 gives exactly zero samples, not merely small ones.
      EXPECT_EQ(tone, silence) << "mode " << mode << " df " << df;
    }
  }
}

TEST(FFTIntegrateDifferentiate, OtherModesOnlyRemoveDcAndNyquist) {
  const std::vector<float> tone = Tone(30, 1, 0.5);
  std::vector<float> data = tone;
  for (int i = 1; i <= kN; ++i) data[i] += 2.0f + (i % 2 ? 0.5f : -0.5f);
  // Mode 0 is neither kIntegrate nor kDifferentiate.
  FFTIntegrateDifferentiate(data, kN, 0, 1.0f, false, kN, 0);
  EXPECT_LT(Deviation(data, tone), 1e-5);
}

TEST(FFTIntegrateDifferentiate, TapersTheCountedSamplesFirst) {
  // 700 real samples and a zero tail; the end ramp wins where the ramps overlap (width 400).
  const std::vector<float> tone = Tone(37, 1, 0.3);
  for (int width : {50, 400}) {
    std::vector<float> byHand = tone;
    // Samples past the 700 counted ones are zeroed in both copies, so only the taper can make them
    // differ.
    for (int i = 701; i <= kN; ++i) byHand[i] = 0;
    for (int i = 1; i <= 700; ++i) {
      double w = 1;
      // The start ramp rises from 0 over the first width samples; the end ramp, applied second,
      // overwrites it where they overlap and falls to 0 at sample 700.
      if (i <= width) w = 1 - std::cos(static_cast<double>(i) / width * 1.570796327);
      if (i >= 700 - width) w = 1 - std::cos(static_cast<double>(700 - i) / width * 1.570796327);
      byHand[i] = static_cast<float>(byHand[i] * w);
    }
    std::vector<float> tapered = tone;
    for (int i = 701; i <= kN; ++i) tapered[i] = 0;
    FFTIntegrateDifferentiate(tapered, kN, kIntegrate, 1.0f, true, 700, width);
    // The by-hand copy is already tapered, so it runs with the taper off; the two results must
    // match to the bit.
    FFTIntegrateDifferentiate(byHand, kN, kIntegrate, 1.0f, false, 700, width);
    EXPECT_EQ(tapered, byHand) << "width " << width;
  }
}

TEST(FFTIntegrateDifferentiate, TaperWidthBelowOneCountsAsOne) {
  const std::vector<float> tone = Tone(12, 1, 0);
  std::vector<float> widthOne = tone;
  // Width 1 is the reference that widths 0 and −5 must reproduce exactly.
  FFTIntegrateDifferentiate(widthOne, kN, kDifferentiate, 1.0f, true, kN, 1);
  for (int width : {0, -5}) {
    std::vector<float> data = tone;
    FFTIntegrateDifferentiate(data, kN, kDifferentiate, 1.0f, true, kN, width);
    EXPECT_EQ(data, widthOne) << "width " << width;
  }
}

// The shortcuts that store fewer samples, or none, give exactly what the whole inverse stores.
TEST(FFTDeriveFromTransform, PeakAndRecordSamplesAreThoseOfTheStoredSamples) {
  std::vector<float> record = Tone(12, 1, 0.5);
  // Adds an irregular ripple of at most ±0.5, so the peak does not come from the tone alone.
  for (int i = 1; i <= kN; ++i) record[i] += static_cast<float>((i * 7919 % 113) / 113.0 - 0.5);
  std::vector<float> packed = record;
  // Packs the transform of the record, tapered over 50 samples, as the input the derive functions
  // read.
  FFTTaperedTransform(packed, kN, kN, 50);
  std::vector<float> band;
  FFTFilterWeights(band, kN, kTimeScale, 20, 20, 200, 200, false, kSquaredCosineBandPass, 0);
  for (int mode : {0, kIntegrate, kDifferentiate}) {
    // An empty table means no weighting, so each mode is checked both with and without the band.
    for (const std::vector<float>& weights : {std::vector<float>{}, band}) {
      std::vector<float> stored;
      // FFTDeriveFromTransform stores the whole inverse; FFTDerivedPeakMagnitude returns only a
      // peak, which must equal the stored peak's magnitude exactly.
      FFTDeriveFromTransform(packed, stored, kN, mode, 1.0f, weights);
      std::vector<float> work;
      EXPECT_EQ(FFTDerivedPeakMagnitude(packed, work, kN, mode, 1.0f, weights),
                std::fabs(SignedPeak(stored, kN)))
          << "mode " << mode << ", weighted " << !weights.empty();
    }
  }
  // A target takes the first samples only and leaves the rest of its array as it was.
  std::vector<float> whole = record;
  FFTApplyWeights(whole, whole, kN, band);
  std::vector<float> target(kN + 1, -1.0f);
  std::vector<float> work = record;
  // The target pair asks for the first 700 samples only; sample 701 must keep its −1.
  FFTApplyWeights(work, work, kN, band, {&target, 700});
  EXPECT_TRUE(std::equal(whole.begin() + 1, whole.begin() + 701, target.begin() + 1));
  EXPECT_EQ(target[701], -1.0f);
  whole = record;
  FFTIntegrateDifferentiate(whole, kN, kIntegrate, 1.0f, true, 700, 30);
  target.assign(kN + 1, -1.0f);
  work = record;
  FFTIntegrateDifferentiate(work, kN, kIntegrate, 1.0f, true, 700, 30, {&target, 700});
  EXPECT_TRUE(std::equal(whole.begin() + 1, whole.begin() + 701, target.begin() + 1));
  EXPECT_EQ(target[701], -1.0f);
}

}  // namespace
}  // namespace tembrix
