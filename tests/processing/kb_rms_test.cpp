/*
 * Checks the running KB and RMS evaluations against plain sums written out here, then checks the
 * maxima that the fixture's measurement state receives. RunningKBValues and RunningRMSValues are
 * compared sample by sample with DirectKB and DirectRMS over random records. The other tests set a
 * record through SetRecord, choose a selection, call ComputeCurrentKBValues or ComputeRunningRMS,
 * and read KBFMaxima or RMSMaxima. The arrays are 1-based and element 0 is never read.
 */
#include "processing/kb_rms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/processing/test_record.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

using testing::CurrentMeasurementTest;
using testing::SetRecord;

class KBRMSTest : public CurrentMeasurementTest {};

// These options serve the tests whose expectations come from DirectKB on the raw trace, with both
// flags off and the total-time range.
constexpr KBOptions kUnfiltered{5.6f, 80.0f, false, false, KBTimeRange::kTotalTime};

// Fills samples 1..count from a fixed seed, so every run sees the same record; element 0 stays 0.
TSingleDynArray RandomRecord(int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
  TSingleDynArray samples(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) samples[i] = uniform(generator);
  return samples;
}

// KB_F(i) as the evaluation defines it: sqrt(c * sum over j = s..i of E[i - j + 1] * v(j)^2), with
// E[k] = exp(-(k - 1) dt / 125) and c = dt / 125 held as 32-bit floats, the sum in double.
double DirectKB(const TSingleDynArray& v, int i, float dt, int64_t window) {
  const float c = dt / 125.0f;
  // A negative window sums from sample 1. Otherwise window + 1 samples end at i, with the start
  // clamped at 1: at window 125, i = 200 sums samples 75..200.
  const int64_t start = window < 0 ? 1 : std::max<int64_t>(1, i - window);
  double sum = 0;
  for (int64_t j = start; j <= i; ++j) {
    // The weight is rounded to float before use, as the evaluation holds it, while the sum stays
    // in double.
    const float e = static_cast<float>(std::exp(-static_cast<double>(i - j) * dt / 125.0));
    sum += double{e} * v[j] * v[j];
  }
  return std::sqrt(c * sum);
}

double DirectRMS(const TSingleDynArray& x, int i, int64_t window) {
  // Near the start fewer samples exist, and the mean divides by those: window 1000 at i = 10
  // averages 10 squares.
  const int64_t start = std::max<int64_t>(1, i - window);
  double sum = 0;
  for (int64_t j = start; j <= i; ++j) sum += double{x[j]} * x[j];
  return std::sqrt(sum / static_cast<double>(i - start + 1));
}

TEST_F(KBRMSTest, RecursionsAgreeWithTheDirectSums) {
  constexpr int kCount = 3000;
  for (float dt : {1.0f, 0.7f}) {
    const TSingleDynArray v = RandomRecord(kCount, 7);
    // The sample count of 125 ms is 125 at dt 1 and Round(178.57) = 179 at dt 0.7.
    const int64_t kbWindow = Round(125.0 / dt);
    const TSingleDynArray total = RunningKBValues(v, kCount, dt, KBTimeRange::kTotalTime);
    const TSingleDynArray windowed = RunningKBValues(v, kCount, dt, KBTimeRange::kWindow125ms);
    for (int64_t rmsWindow : {int64_t{125}, int64_t{1000}, int64_t{5000}}) {
      const TSingleDynArray rms = RunningRMSValues(v, kCount, rmsWindow);
      for (int i = 1; i <= kCount; ++i) {
        const double expected = DirectRMS(v, i, rmsWindow);
        ASSERT_NEAR(rms[i], expected, 1e-5 * expected) << "window " << rmsWindow << ", i " << i;
      }
    }
    for (int i = 1; i <= kCount; ++i) {
      const double expectedTotal = DirectKB(v, i, dt, -1);
      const double expectedWindowed = DirectKB(v, i, dt, kbWindow);
      ASSERT_NEAR(total[i], expectedTotal, 1e-5 * expectedTotal) << "dt " << dt << ", i " << i;
      ASSERT_NEAR(windowed[i], expectedWindowed, 1e-5 * expectedWindowed)
          << "dt " << dt << ", i " << i;
    }
  }
}

TEST_F(KBRMSTest, MaximaOverTheSelectionIncludeEarlierSamplesInTheSums) {
  // A loud start outside the selection still raises the first selected "tot.time" values.
  SetRecord(2000, 1.0f, [](int, int i) { return i <= 100 ? 10.0f : 0.1f; });
  // The maxima cover samples 500..1500 only, but the sums still reach back to sample 1.
  FirstSelectedSample = 500;
  LastSelectedSample = 1500;
  const TSingleDynArray& x = XTrace.TraceDataSingle;
  double expectedKB = 0;
  double expectedRMS = 0;
  for (int i = 500; i <= 1500; ++i) {
    expectedKB = std::max(expectedKB, DirectKB(x, i, 1.0f, -1));
    expectedRMS = std::max(expectedRMS, DirectRMS(x, i, 1000));
  }
  ComputeCurrentKBValues(kUnfiltered);
  ComputeRunningRMS(RMSTimeRange::kSlow1s);
  // SetRecord ignores the trace index here, so result slots 1..3 would all give the same value.
  EXPECT_NEAR(KBFMaxima[1], expectedKB, 1e-5 * expectedKB);
  EXPECT_NEAR(RMSMaxima[3], expectedRMS, 1e-5 * expectedRMS);
  // By sample 1500 the loud start has decayed by exp(-1400/125), so a maximum above twice that
  // value shows the early samples entered the first selected sums.
  EXPECT_GT(expectedKB, DirectKB(x, 1500, 1.0f, -1) * 2);
  EXPECT_EQ(KBFMaxima[4], 0.0);
  EXPECT_EQ(RMSMaxima[4], 0.0);
}

TEST_F(KBRMSTest, WindowsHoldTheirSamplesPlusOne) {
  // One pulse at sample 1: it stays in a window of w + 1 samples up to sample w + 1.
  TSingleDynArray pulse(7001, 0.0f);
  pulse[1] = 1.0f;
  struct Case {
    RMSTimeRange range;
    int64_t window;
  };
  const Case cases[] = {{RMSTimeRange::kFast125ms, 125},
                        {RMSTimeRange::kSlow1s, 1000},
                        {RMSTimeRange::k2s, 2000},
                        {RMSTimeRange::k5s, 5000}};
  for (const Case& c : cases) {
    ASSERT_EQ(RMSWindowSamples(c.range, 1.0f), c.window);
    const TSingleDynArray rms = RunningRMSValues(pulse, 7000, c.window);
    // At w + 1 the window holds samples 1..w+1, so one unit square is spread over w + 1 samples;
    // one step later sample 1 has left.
    EXPECT_FLOAT_EQ(rms[c.window + 1], static_cast<float>(std::sqrt(1.0 / (c.window + 1))));
    EXPECT_EQ(rms[c.window + 2], 0.0f);
  }
  const TSingleDynArray kb = RunningKBValues(pulse, 7000, 1.0f, KBTimeRange::kWindow125ms);
  // The 125 ms KB window at dt 1 holds 126 samples, so the pulse still counts at 126 and is gone
  // at 127.
  EXPECT_GT(kb[126], 0.0f);
  EXPECT_EQ(kb[127], 0.0f);
}

TEST_F(KBRMSTest, ConstantVelocityApproachesTheExponentialWeightLimit) {
  SetRecord(5000, 1.0f, [](int, int) { return 1.0f; });
  ComputeCurrentKBValues(kUnfiltered);
  // sqrt((dt / tau) / (1 - exp(-dt / tau))) at dt = 1 ms: about 1.002.
  const double c = 1.0 / 125;
  // For a constant 1 the weighted sum tends to c times the geometric series 1 / (1 - exp(-c));
  // 5000 samples are 40 time constants, close enough for 1e-5.
  EXPECT_NEAR(KBFMaxima[2], std::sqrt(c / (1 - std::exp(-c))), 1e-5);
}

TEST_F(KBRMSTest, KBOfASixteenHertzSineMatchesTheReferenceValue) {
  // 262 whole periods in 16384 samples at 1 ms, 1 mm/s: the vibration-meter standard's reference
  // KBFmax for a 16 Hz sine of that amplitude is 0.68. The first-order high pass at 5.6 Hz
  // passes 94 % of the amplitude, the 125 ms averaging adds its ripple.
  const double hz = 262 * 1000.0 / 16384;
  SetRecord(16384, 1.0f, [&](int, int i) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * hz * (i - 1) / 1000.0));
  });
  ComputeCurrentKBValues(KBOptions{});
  EXPECT_NEAR(KBFMaxima[1], 0.68, 0.04 * 0.68);
  EXPECT_FLOAT_EQ(KBHighPassFrequency, 5.6f);
  EXPECT_FLOAT_EQ(KBHighCutFrequency, 80.0f);
}

TEST_F(KBRMSTest, KBOfGivenArraysLeavesTheRecordAndItsResultsAlone) {
  // The eigenfrequency responses are evaluated as if they were the record's traces.
  SetRecord(3000, 1.0f, [](int c, int i) { return static_cast<float>(c * std::sin(0.05 * i)); });
  // Same length as the traces: size - 1 samples from index 1.
  const TSingleDynArray loud = RandomRecord(static_cast<int>(XTrace.TraceDataSingle.size()) - 1, 3);
  KBRecord record = CurrentKBRecord();
  record.velocities[1] = &loud;
  // Sentinels that ComputeKBValues must leave as they are.
  KBFMaxima = {0, 9, 9, 9, 0};
  const std::array<double, 3> given = ComputeKBValues(record, KBOptions{});
  EXPECT_EQ(KBFMaxima, (FourResultValues{0, 9, 9, 9, 0}));

  const TSingleDynArray y = YTrace.TraceDataSingle;
  YTrace.TraceDataSingle = loud;
  ComputeCurrentKBValues(KBOptions{});
  // Evaluating the record with loud in Y's place gives the same three values, so velocities[1]
  // stands for the Y trace.
  EXPECT_EQ(given, (std::array<double, 3>{KBFMaxima[1], KBFMaxima[2], KBFMaxima[3]}));
  YTrace.TraceDataSingle = y;
  ComputeCurrentKBValues(KBOptions{});
  // With the original Y back, the second value differs, which shows that loud was actually read.
  EXPECT_NE(KBFMaxima[2], given[1]);
}

TEST_F(KBRMSTest, TotalRangeRMSOfOneSampleIsItsMagnitude) {
  SetRecord(10, 1.0f, [](int, int i) { return i == 5 ? -3.0f : 1.0f; });
  FirstSelectedSample = LastSelectedSample = 5;
  ComputeRunningRMS(RMSTimeRange::kTotal);
  EXPECT_EQ(RMSMaxima[1], 3.0);
}

TEST_F(KBRMSTest, TotalRMSIgnoresTheSelection) {
  SetRecord(2, 1.0f, [](int, int i) { return i == 1 ? 3.0f : 4.0f; });
  LastSelectedSample = 1;
  ComputeTotalRMS();
  // Both samples count despite LastSelectedSample = 1: sqrt((9 + 16) / 2).
  EXPECT_DOUBLE_EQ(RMSMaxima[3], std::sqrt(12.5));
}

TEST_F(KBRMSTest, SilentRecordGivesZeroMaxima) {
  SetRecord(4096, 1.0f, [](int, int) { return 0.0f; });
  // The sentinels make the check prove that slots 1..3 are written, not merely left at 0.
  KBFMaxima = {0, 9, 9, 9, 0};
  ComputeCurrentKBValues(KBOptions{});
  ComputeRunningRMS(RMSTimeRange::kFast125ms);
  EXPECT_EQ(KBFMaxima, (FourResultValues{}));
  EXPECT_EQ(RMSMaxima, (FourResultValues{}));
}

}  // namespace
}  // namespace tembrix
