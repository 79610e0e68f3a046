/*
 * Checks GroupPeakRows on seven rows. It cuts the range of count rows from first into groups of
 * the grouping's size, places each group at its last row's time, and gives it the mean or the
 * largest value. A trailing group short of the size is dropped, and the range is cut at the last
 * row.
 */
#include "processing/peak_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

class PeakRowsTest : public testing::CurrentMeasurementTest {
 protected:
  // Rows 1..7 at the times 10, 20, ..., 70.
  void SetUp() override {
    CurrentMeasurementTest::SetUp();
    SampleTimes = {0, 10, 20, 30, 40, 50, 60, 70};
  }
  // Element 0 is unused, like SampleTimes[0]; rows 1..3 give the mean 8/3 at time 30.
  const TSingleDynArray rows = {0, 1, 5, 2, -3, -1, -1, -9};
};

TEST_F(PeakRowsTest, GroupsStandAtTheirLastRowWithTheirLargestValueOrMean) {
  struct Case {
    const char* name;
    int first, count;
    PeakRowGrouping grouping;
    std::vector<double> times, values;
  };
  const Case cases[] = {
      {"mean of three", 1, 7, {3, false}, {30, 60}, {8.0 / 3, -5.0 / 3}},
      // The largest value starts from 0: a group of negative rows stands at 0.
      {"largest of three", 1, 7, {3, true}, {30, 60}, {5, 0}},
      {"every row", 5, 3, {1, false}, {50, 60, 70}, {-1, -1, -9}},
      {"fewer than 1 counts as 1", 6, 2, {0, true}, {60, 70}, {0, 0}},
      {"a range shorter than a group", 1, 2, {3, false}, {}, {}},
      {"a range past the rows", 6, 5, {1, false}, {60, 70}, {-1, -9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PeakRowGroups groups = GroupPeakRows(rows, c.first, c.count, c.grouping);
    EXPECT_EQ(groups.times, c.times);
    ASSERT_EQ(groups.values.size(), c.values.size());
    for (size_t g = 0; g < c.values.size(); ++g) EXPECT_DOUBLE_EQ(groups.values[g], c.values[g]);
  }
}

}  // namespace
}  // namespace tembrix
