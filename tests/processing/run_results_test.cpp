#include "processing/run_results.h"

#include <gtest/gtest.h>

#include "processing/result_values.h"
#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::SetRecord;

constexpr int kVectorSumSlot = 5;

class RunResultsTest : public testing::CurrentMeasurementTest {
 protected:
  // 512 samples at 1 ms of a 20 Hz tone; Y at half and Z at a third of X's amplitude.
  void SetUp() override {
    CurrentMeasurementTest::SetUp();
    SetRecord(512, 1.0f,
              [](int c, int i) { return static_cast<float>(Cosine(i, 1.0f, 20.0, 3.0 / c, 0.3)); });
    derived.waveData = true;
    derived.wave.velocityData = derived.wave.showDisplacement = derived.wave.showAcceleration =
        true;
  }
  TraceResultsOptions derived;
};

void ExpectSameResults(const TraceResults& a, const TraceResults& b) {
  EXPECT_EQ(a.peak.position, b.peak.position);
  EXPECT_EQ(a.peak.value, b.peak.value);
  EXPECT_EQ(a.peakTime, b.peakTime);
  EXPECT_EQ(a.wave.zeroCrossingFrequency, b.wave.zeroCrossingFrequency);
  EXPECT_EQ(a.wave.displacement, b.wave.displacement);
  EXPECT_EQ(a.wave.acceleration, b.wave.acceleration);
}

TEST_F(RunResultsTest, EachSlotGivesTheResultsOfTheTraceItIsAskedFor) {
  ComputeRunResults(derived);
  const TraceResults x = SlotResults(1, XTrace.TraceDataSingle, derived);
  ASSERT_GT(x.wave.displacement, 0.0);
  ExpectSameResults(x, ComputeTraceResults(1, XTrace.TraceDataSingle, 1, 512, derived));
  ExpectSameResults(SlotResults(2, YTrace.TraceDataSingle, derived),
                    ComputeTraceResults(2, YTrace.TraceDataSingle, 1, 512, derived));

  // Another trace drawn in a slot, and options changed since the run, give their own values.
  ExpectSameResults(SlotResults(2, XTrace.TraceDataSingle, derived), x);
  TraceResultsOptions plain = derived;
  plain.wave.showDisplacement = false;
  EXPECT_EQ(SlotResults(1, XTrace.TraceDataSingle, plain).wave.displacement, 0.0);

  // A record changed after its run gives its new values once the run's results are forgotten.
  ClearRunResults();
  for (float& sample : XTrace.TraceDataSingle) sample *= 2.0f;
  EXPECT_DOUBLE_EQ(SlotResults(1, XTrace.TraceDataSingle, derived).wave.displacement,
                   2 * x.wave.displacement);
}

TEST_F(RunResultsTest, TheSelectedRangeDecidesThePeakAndItsTime) {
  FirstSelectedSample = 40;
  LastSelectedSample = 100;
  NumberOfSelectedSamples = 61;
  TimeDelay = 0.5f;
  ComputeRunResults(derived);
  const TraceResults x = SlotResults(1, XTrace.TraceDataSingle, derived);
  // The first crest of the range lies at sample 49: position 10, 48 ms after the record's start.
  EXPECT_EQ(x.peak.position, 10);
  EXPECT_DOUBLE_EQ(x.peakTime, 0.048 + 0.5);
  // The vector sum's wave is not evaluated.
  const TraceResults sum =
      ComputeTraceResults(kVectorSumSlot, XTrace.TraceDataSingle, 40, 100, derived);
  EXPECT_EQ(sum.peak.position, 10);
  EXPECT_EQ(sum.wave.zeroCrossingFrequency, 0.0);
  EXPECT_EQ(sum.wave.displacement, 0.0);
}

TEST_F(RunResultsTest, RecordingFillsTheSlotsAsTheChartsRecordThem) {
  TraceResults results;
  results.peak = {.position = 3, .value = -4.0f};
  results.peakTime = 1.5;
  results.wave = {.zeroCrossingFrequency = 20.0, .displacement = 0.1, .acceleration = 0.2};
  const TSingleDynArray rowFrequencies = {0, 11, 12, 13, 14};

  RecordTraceResults(kVectorSumSlot, results, rowFrequencies, true);
  EXPECT_EQ(PeakValues[kVectorSumSlot], 4.0);
  EXPECT_EQ(PeakTimes[kVectorSumSlot], 1.5);

  RecordTraceResults(1, results, rowFrequencies, true);
  EXPECT_EQ(ZeroCrossingFrequencies[1], 20.0);
  EXPECT_EQ(MaxDisplacements[1], 0.1);
  EXPECT_EQ(MaxAccelerations[1], 0.2);
  EXPECT_EQ(DominantFrequencies[1], 0.0);  // a wave record's comes from its spectrum chart

  // Peak data: the frequency of the peak row (row 3 of a range from row 1).
  RecordTraceResults(2, results, rowFrequencies, false);
  EXPECT_EQ(DominantFrequencies[2], 13.0);
}

}  // namespace
}  // namespace tembrix
