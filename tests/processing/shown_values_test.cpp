#include "processing/shown_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::CurrentMeasurementTest;

class ShownValuesTest : public CurrentMeasurementTest {};

TEST_F(ShownValuesTest, PeakIsTheFirstSampleOfLargestMagnitudeInTheRange) {
  const TSingleDynArray trace = {0, 9, 1, -3, 3, 2};
  const RangePeak peak = FindRangePeak(trace, 2, 5);
  EXPECT_EQ(peak.position, 2);  // sample 3 of the trace
  EXPECT_EQ(peak.value, -3.0f);
  EXPECT_EQ(FindRangePeak(trace, 1, 5).position, 1);
  EXPECT_EQ(FindRangePeak(trace, 4, 3).position, 0);
  // Ranges longer than one vector: a sample that is no number is passed over unless it comes
  // first, where no magnitude compares above it.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  TSingleDynArray longer(40, 0.5f);
  longer[11] = nan;
  longer[23] = -6.0f;
  longer[31] = 6.0f;
  EXPECT_EQ(FindRangePeak(longer, 3, 39).position, 21);
  EXPECT_EQ(FindRangePeak(longer, 3, 39).value, -6.0f);
  EXPECT_EQ(FindRangePeak(longer, 24, 39).value, 6.0f);
  EXPECT_TRUE(std::isnan(FindRangePeak(longer, 11, 39).value));
}

TEST_F(ShownValuesTest, PeakTimeIsWhereTheSampleIsDrawn) {
  TimeIncrement = 2.0f;
  TimeDelay = 0.5f;
  EXPECT_DOUBLE_EQ(WavePeakTime(11, 1), 10 * 0.002 + 0.5);  // the first selected sample
  EXPECT_DOUBLE_EQ(WavePeakTime(11, 5), 14 * 0.002 + 0.5);
}

TEST_F(ShownValuesTest, ShownWindowStartsAtTheRequestedFrequency) {
  NumberOfSpectrumValues = 512;
  FrequencyIncrement = 0.5f;
  struct Case {
    bool part;
    double lower, upper;
    int first, last;
  };
  const Case cases[] = {
      {true, 10, 50, 21, 101},  // 81 values from 10 Hz
      {true, 0, 50, 1, 101},    // from 0 Hz
      {true, 100, 1000, 201, 512},
      {true, 60, 50, 101, 101},  // an upper end below the lower one: one value
      {true, -20, -10, 1, 1},
      {false, 10, 50, 1, 512},
  };
  for (const Case& c : cases) {
    SetShownSpectrumWindow({c.part, c.lower, c.upper});
    EXPECT_EQ(SpectrumFirstBin, c.first) << c.lower << ".." << c.upper;
    EXPECT_EQ(SpectrumLastBin, c.last) << c.lower << ".." << c.upper;
    EXPECT_EQ(SpectrumBinCount, c.last - c.first + 1);
  }
  FrequencyIncrement = 0.0f;  // nothing to place a frequency by: everything is shown
  SetShownSpectrumWindow({true, 10, 50});
  EXPECT_EQ(SpectrumBinCount, 512);
  NumberOfSpectrumValues = 0;
  SetShownSpectrumWindow({false, 0, 0});
  EXPECT_EQ(SpectrumBinCount, 0);
}

TEST_F(ShownValuesTest, DominantFrequencyIsTheFirstLargestShownValue) {
  FrequencyIncrement = 0.5f;
  NumberOfSpectrumValues = 6;
  const TSingleDynArray spectrum = {0, 9, 1, 4, 2, 4, 8};
  SetShownSpectrumWindow({true, 0.5, 2.0});  // values 2 to 5: 0.5 to 2 Hz
  const auto dominant = FindDominantValue(spectrum);
  ASSERT_TRUE(dominant);
  EXPECT_DOUBLE_EQ(dominant->frequency, 1.0);
  EXPECT_EQ(dominant->amplitude, 4.0f);

  SetShownSpectrumWindow({true, 0.5, 0.5});  // its first value is its largest
  EXPECT_DOUBLE_EQ(FindDominantValue(spectrum)->frequency, 0.5);
  NumberOfSpectrumValues = 0;
  SetShownSpectrumWindow({false, 0, 0});
  EXPECT_FALSE(FindDominantValue(spectrum));
}

}  // namespace
}  // namespace tembrix
