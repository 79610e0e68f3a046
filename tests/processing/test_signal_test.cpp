/*
 * Checks the test-signal generator against Reference, a direct per-sample restatement of its
 * formula, and checks how TestSignalSampleCount derives the number of samples. Generated takes n
 * from TestSignalSampleCount and fills a 1-based array of n + 1 floats with GenerateTestSamples,
 * leaving index 0 at zero. Reference builds the same layout, so the two compare index by index.
 * Each sample is a cosine at a fixed or linearly swept frequency, scaled by the amplitude, by a
 * linear damping factor and by 100-sample cosine edges at both ends.
 */
#include "processing/test_signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tembrix {
namespace {

// The generator's definition, one cosine per sample.
std::vector<float> Reference(const TestSignalParameters& p, int32_t n) {
  std::vector<float> x(static_cast<size_t>(n) + 1, 0.0f);
  const double halfPi = 1.570796327;
  // Damping above 100 per cent is capped, so the factor falls at most to 1/n at the last sample.
  const double c = std::min(p.Damping, 100.0);
  double phase = 0.0;
  for (int32_t i = 1; i <= n; ++i) {
    double w = 1.0;
    // Rising edge: the weight is about 0.000123 at i = 1 and reaches 1 at i = 100.
    if (i <= 100) w = 1.0 - std::cos(i * 0.01 * halfPi);
    // Falling edge: the weight is 0 at i = n. Where both edges apply, as on short signals, this
    // later assignment wins.
    if (i >= n - 100) w = 1.0 - std::cos((n - i) * 0.01 * halfPi);
    const double f = p.Form == TestSignalForm::kSweep
                         ? p.MinFrequency + (p.MaxFrequency - p.MinFrequency) * (i - 1) / n
                         : p.MinFrequency;
    const double d = 1.0 - 0.01 * c * (i - 1) / n;
    x[i] = static_cast<float>(std::cos(phase) * (w * p.Amplitude * d));
    // The phase step is 2 pi f times the increment in ms over 1000, using the increment as a
    // float.
    phase += 0.001 * static_cast<float>(p.TimeIncrement) * 4 * halfPi * f;
  }
  return x;
}

std::vector<float> Generated(const TestSignalParameters& p) {
  const int32_t n = TestSignalSampleCount(p.Duration, p.TimeIncrement).value();
  std::vector<float> x(static_cast<size_t>(n) + 1, 0.0f);
  GenerateTestSamples(p, n, x);
  return x;
}

TEST(TestSignal, SampleCountCoversTheDurationWithBothEnds) {
  // The duration in seconds over the increment in ms, plus one closing sample: 5 s at 1 ms is 5000
  // intervals and 5001 samples.
  EXPECT_EQ(TestSignalSampleCount(5, 1.0f), 5001);
  EXPECT_EQ(TestSignalSampleCount(0, 1.0f), 1);
  EXPECT_EQ(TestSignalSampleCount(1, 0.25f), 4001);
  // A non-positive increment or a negative duration gives 0 samples.
  EXPECT_EQ(TestSignalSampleCount(5, 0.0f), 0);
  EXPECT_EQ(TestSignalSampleCount(5, -1.0f), 0);
  EXPECT_EQ(TestSignalSampleCount(-5, 1.0f), 0);
  // 9999.999 s gives exactly 10000000 samples and is accepted, while 10000 s would need 10000001
  // and gives no count.
  EXPECT_EQ(TestSignalSampleCount(9999.999, 1.0f), 10000000);
  EXPECT_EQ(TestSignalSampleCount(10000, 1.0f), std::nullopt);
  EXPECT_EQ(TestSignalSampleCount(1e300, 1.0f), std::nullopt);
}

// Decimal increments whose binary forms divide to just below a whole number of intervals.
TEST(TestSignal, SampleCountIsTakenFromTheTypedIncrement) {
  // Worked example: 1 s at 0.7 ms is 1428.57 intervals, rounded down to 1428, so 1429 samples.
  const struct {
    double seconds;
    double increment;
    int32_t samples;
  } cases[] = {{5, 0.1, 50001},  {5, 0.2, 25001},    {3, 0.3, 10001},  {1, 0.7, 1429},
               {0.9, 0.3, 3001}, {2.5, 0.05, 50001}, {5, 0.125, 40001}};
  for (const auto& c : cases) {
    EXPECT_EQ(TestSignalSampleCount(c.seconds, c.increment), c.samples)
        << c.seconds << " s at " << c.increment << " ms";
  }
}

TEST(TestSignal, DefaultCosineRisesAndFallsWithItsEdges) {
  const std::vector<float> x = Generated(TestSignalParameters{});
  ASSERT_EQ(x.size(), 5002u);
  EXPECT_NEAR(x[1], 1.0 - std::cos(0.01 * 1.570796327), 1e-9);  // about 0.000123
  EXPECT_NEAR(x[1], 0.000123, 5e-7);
  // Sample 101 is past the rising edge, so its weight is 1 and it shows the full amplitude.
  EXPECT_NEAR(x[101], 1.0f, 1e-6);  // phase 4 pi, full weight
  // The last sample has falling-edge weight 0.
  EXPECT_EQ(x[5001], 0.0f);
}

TEST(TestSignal, EveryFormAndParameterFollowsTheDefinition) {
  TestSignalParameters sweep;
  sweep.Form = TestSignalForm::kSweep;
  TestSignalParameters damped;
  damped.Damping = 100;
  TestSignalParameters overDamped = damped;
  overDamped.Damping = 250;
  TestSignalParameters growing;
  growing.Damping = -50;
  TestSignalParameters shortFast;  // shorter than both edges together
  shortFast.Duration = 0.15;
  shortFast.Amplitude = 3;
  shortFast.MinFrequency = 2;
  TestSignalParameters longSweep;  // many rotation blocks: no drift may build up
  longSweep.Form = TestSignalForm::kSweep;
  // 200 s at 0.5 ms gives 400001 samples.
  longSweep.Duration = 200;
  longSweep.TimeIncrement = 0.5;
  longSweep.MinFrequency = 1;
  longSweep.MaxFrequency = 400;
  longSweep.Damping = 30;
  for (const TestSignalParameters& p :
       {TestSignalParameters{}, sweep, damped, overDamped, growing, shortFast, longSweep}) {
    const std::vector<float> x = Generated(p);
    const std::vector<float> expected = Reference(p, static_cast<int32_t>(x.size()) - 1);
    double worst = 0.0;
    for (size_t i = 1; i < x.size(); ++i)
      worst = std::max(worst, std::fabs(double{x[i]} - expected[i]));
    // Float output: the rotation may differ from a fresh cosine by a few units of the last place.
    EXPECT_LT(worst, 2e-6 * p.Amplitude) << "samples " << x.size() - 1;
  }
  // 250 per cent damps as 100 does: down to 1/N at the last sample.
  EXPECT_EQ(Generated(damped), Generated(overDamped));
}

TEST(TestSignal, DurationZeroGivesOneSilentSample) {
  TestSignalParameters p;
  p.Duration = 0;
  const std::vector<float> x = Generated(p);
  // The single sample lies on both edges, and the falling one gives it weight 1 - cos(0) = 0.
  ASSERT_EQ(x.size(), 2u);
  EXPECT_EQ(x[1], 0.0f);
}

}  // namespace
}  // namespace tembrix
