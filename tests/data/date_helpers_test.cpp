/*
 * Checks the date and time text helpers: day.month.year and hour:minute:second texts with
 * two-digit fields, splitting an encoded date-time into them, parsing them back, year_month_day
 * file stamps and day-of-year conversion. The InterpolateSampleTimes cases work on the shared
 * SampleTimes and NumberOfSamples globals, which the fixture resets before each test.
 */
#include "data/date_helpers.h"

#include <gtest/gtest.h>

#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

TEST(DateTexts, FormatWithTwoDigitFields) {
  EXPECT_EQ(FormatDateDMY(2024, 3, 7), "07.03.2024");
  EXPECT_EQ(FormatDateDMY(2024, 12, 31), "31.12.2024");
  EXPECT_EQ(FormatTimeHMS(9, 5, 0), "09:05:00");
  EXPECT_EQ(FormatTimeHMS(12, 30, 45), "12:30:45");
}

TEST(DateTexts, SplitADateTimeAndDropTheMilliseconds) {
  std::string date;
  std::string time;
  // The 600 milliseconds are cut, not rounded: 45.6 seconds still reads 45.
  DateTimeToDateAndTime(date, time, EncodeDate(2024, 3, 7) + EncodeTime(12, 30, 45, 600));
  EXPECT_EQ(date, "07.03.2024");
  EXPECT_EQ(time, "12:30:45");
}

TEST(ParseDateDMY, ReadsTwoAndFourDigitYears) {
  for (const char* text : {"07.03.24", "07.03.2024"}) {
    int32_t year = 0, month = 0, day = 0;
    // The two-digit year 24 comes back as 2024, the same as the four-digit text.
    ParseDateDMY(text, year, month, day);
    EXPECT_EQ(year, 2024) << text;
    EXPECT_EQ(month, 3) << text;
    EXPECT_EQ(day, 7) << text;
  }
}

TEST(ParseDateDMY, LeavesTheValuesForAnEmptyTextAndRaisesForAField) {
  int32_t year = 1, month = 2, day = 3;
  ParseDateDMY("", year, month, day);
  // One check for three values: 1·100 + 2·10 + 3 gives 123 only while the empty text leaves all
  // three untouched.
  EXPECT_EQ(year * 100 + month * 10 + day, 123);
  try {
    // The first field, 1a, fails integer conversion, and the error names that field.
    ParseDateDMY("1a.03.2024", year, month, day);
    FAIL() << "no conversion error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1a' is not a valid integer value");
  }
}

TEST(ParseTimeHMS, TakesZeroSecondsFromAShortText) {
  int32_t hour = -1, minute = -1, second = -1;
  ParseTimeHMS("09:05", hour, minute, second);
  EXPECT_EQ(hour, 9);
  EXPECT_EQ(minute, 5);
  EXPECT_EQ(second, 0);
}

TEST(ParseTimeHMSFraction, KeepsTheFractionAndCutsTheWholeSecond) {
  int32_t hour = 0, minute = 0, wholeSecond = 0;
  float second = 0.0f;
  ParseTimeHMSFraction("12:30:45.75", hour, minute, wholeSecond, second);
  EXPECT_EQ(hour, 12);
  EXPECT_EQ(minute, 30);
  EXPECT_EQ(second, 45.75f);
  EXPECT_EQ(wholeSecond, 45);
}

TEST(DateToFileStamp, ReordersTheFieldsAndShortensPastTheEnd) {
  EXPECT_EQ(DateToFileStamp("07.03.2024"), "2024_03_07");
  // A two-character text gives 07 as both the year and the day part and an empty month; an empty
  // text leaves only the two underscores.
  EXPECT_EQ(DateToFileStamp("07"), "07__07");
  EXPECT_EQ(DateToFileStamp(""), "__");
}

TEST(DayOfYearToMonthDay, CountsLeapYearsAndNeverPassesDecember) {
  struct Case {
    int year;
    int dayOfYear;
    int month;
    int day;
  };
  // For day 400 of 2023 the month stops at 12 and the day is 400 minus the 334 days of January to
  // November, 66.
  for (const Case& c :
       {Case{2023, 1, 1, 1}, Case{2023, 31, 1, 31}, Case{2023, 59, 2, 28}, Case{2023, 60, 3, 1},
        Case{2024, 60, 2, 29}, Case{2024, 366, 12, 31}, Case{2023, 365, 12, 31},
        Case{2023, 400, 12, 66},  // no date takes it: the caller's check refuses
        Case{2023, 0, 1, -7}}) {  // day untouched
    int32_t month = -7, day = -7;
    DayOfYearToMonthDay(c.year, c.dayOfYear, month, day);
    EXPECT_EQ(month, c.month) << c.year << " day " << c.dayOfYear;
    EXPECT_EQ(day, c.day) << c.year << " day " << c.dayOfYear;
  }
}

class InterpolateSampleTimesTest : public testing::Test {
 protected:
  void SetUp() override { ResetCurrentMeasurement(); }
  // SampleTimes is read from index 1, so Run inserts a placeholder at index 0 before the call and
  // removes it after.
  void Run(std::vector<double> times) {
    SampleTimes = times;
    SampleTimes.insert(SampleTimes.begin(), 0.0);
    NumberOfSamples = static_cast<int32_t>(times.size());
    InterpolateSampleTimes();
    SampleTimes.erase(SampleTimes.begin());
  }
};

TEST_F(InterpolateSampleTimesTest, SpreadsRepeatedTimesUpToTheNextDistinctTime) {
  const double t1 = 100.0, t2 = 100.3, t3 = 100.4;
  Run({t1, t1, t1, t2, t2, t3});
  const double d = t2 - t1, e = t3 - t2;
  // Three samples at 100.0 share the 0.3 gap to 100.3 and become 100.0, 100.1, 100.2; the two at
  // 100.3 split the 0.1 to 100.4.
  const std::vector<double> expected = {t1, t1 + d / 3, t1 + 2 * d / 3, t2, t2 + e / 2, t3};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(SampleTimes[i], expected[i]) << i;
}

TEST_F(InterpolateSampleTimesTest, ContinuesAFinalRunWithThePreviousSpacing) {
  const double t1 = 10.0, t2 = 10.5;
  Run({t1, t2, t2, t2});
  // The final run has no later distinct time, so it steps on by t2 − t1 = 0.5: 11.0 and 11.5.
  EXPECT_DOUBLE_EQ(SampleTimes[2], 2 * t2 - t1);
  EXPECT_DOUBLE_EQ(SampleTimes[3], 3 * t2 - 2 * t1);
}

TEST_F(InterpolateSampleTimesTest, LeavesTimesWithoutASecondDistinctTimeUnchanged) {
  for (const std::vector<double>& times : {std::vector<double>{5.0}, {5.0, 5.0, 5.0}}) {
    Run(times);
    EXPECT_EQ(SampleTimes, times);
  }
}

TEST_F(InterpolateSampleTimesTest, StaysWithinTheArrayWhenTheCountIsLarger) {
  SampleTimes = {0.0, 1.0, 1.0, 2.0};
  // The count claims 1000 samples but only three follow the placeholder; the repeated 1.0 still
  // becomes 1.5.
  NumberOfSamples = 1000;
  InterpolateSampleTimes();
  EXPECT_EQ(SampleTimes, (std::vector<double>{0.0, 1.0, 1.5, 2.0}));
}

}  // namespace
}  // namespace tembrix
