/*
 * Tests the helpers that turn SEG-2 header string values into numbers. ParseSeg2Date and
 * ParseSeg2Time rewrite the text in place into day.month.year or hh:mm:ss form and hand back the
 * parts, or empty the text when it cannot be read. LeadingFloat and LeadingInt read the number at
 * the front of a value. ConvertSeg2SampleInterval turns seconds into the global TimeUnit, so its
 * test sets that unit for each case.
 */
#include "data/readers/seg2_values.h"

#include <gtest/gtest.h>

#include <string>

#include "data/readers/seg2_strings.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

TEST(Seg2Values, ReadsDatesInTheirSeveralForms) {
  struct Case {
    const char* text;
    const char* rewritten;
    int year, month, day;
  };
  // Month names may be upper or lower case, and a two-digit year such as 13 becomes 2013. In
  // "12/24/2008", 24 cannot be a month, so the fields are swapped.
  const Case cases[] = {
      {"01/JUN/2009", "01.06.2009", 2009, 6, 1},
      {"12/24/2008", "24.12.2008", 2008, 12, 24},  // month first: day and month swap
      {"15-MAR-2010", "15.03.2010", 2010, 3, 15},
      {"15-may-2010", "15.05.2010", 2010, 5, 15},
      {"7/MAR/2018", "07.03.2018", 2018, 3, 7},
      {"07/JUL/13", "07.07.2013", 2013, 7, 7},
      {"01/AUG/2011", "01.08.2011", 2011, 8, 1},
      {"01/APR/2011", "01.04.2011", 2011, 4, 1},
      {"01/JAN/2011", "01.01.2011", 2011, 1, 1},
      {"01/DEC/2011", "01.12.2011", 2011, 12, 1},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int32_t year = 0, month = 0, day = 0;
    ParseSeg2Date(text, year, month, day, true);
    EXPECT_EQ(text, c.rewritten) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
    EXPECT_EQ(month, c.month) << c.text;
    EXPECT_EQ(day, c.day) << c.text;
  }
}

TEST(Seg2Values, EmptiesDatesThatNameNoMonthOrAreNoNumbers) {
  // An unknown month name, non-digits, 45 in both numeric fields, or a lone field all empty the
  // text.
  for (const char* text : {"15-XYZ-2010", "xx/JAN/2013", "01/JAN/20a3", "45/45/2013", "01"}) {
    std::string date = text;
    int32_t year = 0, month = 0, day = 0;
    ParseSeg2Date(date, year, month, day, true);
    EXPECT_EQ(date, "") << text;
  }
  // An empty date leaves the outputs as they were, here 1 and 3.
  std::string empty;
  int32_t year = 1, month = 2, day = 3;
  ParseSeg2Date(empty, year, month, day, true);
  EXPECT_EQ(year, 1);
  EXPECT_EQ(day, 3);
}

TEST(Seg2Values, ReadsTimesWithOneDigitFields) {
  struct Case {
    const char* text;
    const char* rewritten;
    int hour, minute, second;
  };
  // A one-digit hour gains a leading zero, missing seconds become 00, and fractions of a second
  // are dropped. Non-numeric text is emptied and gives zeros.
  const Case cases[] = {{"10:30:41", "10:30:41", 10, 30, 41},
                        {"3:12:45", "03:12:45", 3, 12, 45},
                        {"09:05", "09:05:00", 9, 5, 0},
                        {"10:30:41.250", "10:30:41", 10, 30, 41},
                        {"ab:cd", "", 0, 0, 0}};
  for (const Case& c : cases) {
    std::string text = c.text;
    int32_t hour = 0, minute = 0, second = 0;
    ParseSeg2Time(text, hour, minute, second);
    EXPECT_EQ(text, c.rewritten) << c.text;
    EXPECT_EQ(hour, c.hour) << c.text;
    EXPECT_EQ(minute, c.minute) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

TEST(Seg2Values, TakesTheNumberAtTheFrontOfAValue) {
  // Leading spaces are skipped, and reading stops at the first character that does not continue
  // the number. So "1e" gives 1, while nan, inf and words give 0.
  EXPECT_EQ(LeadingFloat("        2.17378e-05"), 2.17378e-05);
  EXPECT_EQ(LeadingFloat("0.5 ms"), 0.5);
  EXPECT_EQ(LeadingFloat("+3"), 3.0);
  EXPECT_EQ(LeadingFloat(".25"), 0.25);
  EXPECT_EQ(LeadingFloat("1e"), 1.0);
  EXPECT_EQ(LeadingFloat("nan"), 0.0);
  EXPECT_EQ(LeadingFloat("inf"), 0.0);
  EXPECT_EQ(LeadingFloat("abc"), 0.0);
  EXPECT_EQ(LeadingInt(" 2000 samples"), 2000);
  // LeadingInt stops at the decimal point and clamps an overflowing number to INT_MAX.
  EXPECT_EQ(LeadingInt("-12.7"), -12);
  EXPECT_EQ(LeadingInt("99999999999"), 2147483647);
}

TEST(Seg2Values, ConvertsSampleIntervalsByTheTimeUnit) {
  // The conversion reads the global TimeUnit, so the measurement starts fresh and each case sets
  // its own unit.
  ResetCurrentMeasurement();
  struct Case {
    const char* timeUnit;
    double seconds;
    float interval;
  };
  // In ms, 31 and 16 microseconds come back as 1/32 and 1/64 ms rather than 0.031 and 0.016. The
  // ns case is plain scaling, and METER is left unconverted.
  const Case cases[] = {{"ms", 0.000125, 0.125f},    {"ms", 0.000031, 0.03125f},
                        {"ms", 0.000016, 0.015625f}, {"ms", 0.001, 1.0f},
                        {"ns", 0.000125, 125000.0f}, {"METER", 0.5, 0.5f}};
  for (const Case& c : cases) {
    TimeUnit = c.timeUnit;
    EXPECT_FLOAT_EQ(ConvertSeg2SampleInterval(c.seconds), c.interval) << c.timeUnit << c.seconds;
  }
}

}  // namespace
}  // namespace tembrix
