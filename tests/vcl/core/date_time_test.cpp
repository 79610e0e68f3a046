/*
 * Tests the serial dates in which a TDateTime's whole part counts days from 1899-12-30 and its
 * fraction is the time of day, over years 1 to 9999. Encoding, refusal of impossible dates and
 * times, a decode of every day in the range, millisecond rounding before the parts are split,
 * zeros outside the range, weekdays and the replaceable clock behind Now are each checked.
 */
#include "vcl/core/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct Date {
  int year, month, day;
};

TEST(EncodeDate, CountsDaysFromTheEndOf1899) {
  // Day 0 is 1899-12-30, so 1900-01-01 is 2 and the day before is -1; the first and last days,
  // -693593 and 2958465, bound the range the decoding tests walk.
  const std::pair<Date, double> cases[] = {
      {{1899, 12, 30}, 0},       {{1900, 1, 1}, 2},      {{1899, 12, 29}, -1},
      {{2000, 2, 29}, 36585},    {{2024, 6, 11}, 45454}, {{1, 1, 1}, -693593},
      {{9999, 12, 31}, 2958465},
  };
  for (const auto& [date, days] : cases) {
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    EXPECT_EQ(EncodeDate(date.year, date.month, date.day), days);
  }
}

TEST(EncodeDate, RefusesDatesThatDoNotExist) {
  // Each entry breaks one rule: a false leap day, April's 31st, a month or day outside its range,
  // or a year outside 1 to 9999.
  const Date dates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1},
                        {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2024, 1, 32}, {-5, 1, 1}};
  for (const Date& date : dates) {
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    // The 7 shows that a refused date leaves the output as it was.
    TDateTime result = 7;
    EXPECT_FALSE(TryEncodeDate(date.year, date.month, date.day, result));
    EXPECT_EQ(result, 7);
    EXPECT_THAT([&] { EncodeDate(date.year, date.month, date.day); },
                ThrowsMessage<EConvertError>(StrEq("Invalid argument to date encode")));
  }
}

TEST(EncodeTime, RefusesTimesThatDoNotExist) {
  // Hours stop at 23, minutes and seconds at 59, milliseconds at 999, and no part may be negative.
  const int times[][4] = {{24, 0, 0, 0},   {0, 60, 0, 0}, {0, 0, 60, 0},
                          {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
  for (const auto& t : times) {
    SCOPED_TRACE(testing::Message() << t[0] << ":" << t[1] << ":" << t[2] << "." << t[3]);
    EXPECT_THAT([&] { EncodeTime(t[0], t[1], t[2], t[3]); },
                ThrowsMessage<EConvertError>(StrEq("Invalid argument to time encode")));
  }
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
}

TEST(DecodeDate, InvertsEncodeDateOnEveryDayOfTheRange) {
  int year = 1, month = 1, day = 1;
  // Every serial is decoded while a calendar is stepped on by hand beside it; ASSERT stops at the
  // first wrong day instead of reporting every later one.
  for (int serial = -693593; serial <= 2958465; ++serial) {
    int y, m, d;
    DecodeDate(serial, y, m, d);
    ASSERT_TRUE(y == year && m == month && d == day)
        << serial << " decodes as " << y << "-" << m << "-" << d << ", expected " << year << "-"
        << month << "-" << day;
    if (++day > DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

TEST(DecodeDateTime, RoundsToTheMillisecondFirst) {
  struct Case {
    TDateTime value;
    int year, month, day, hour, minute, second, millisecond;
  };
  // 86399999.6 ms lies within half a millisecond of midnight, so it rounds to 86400000 and carries
  // into 2024-02-29 at 0:00, while 86399999.4 rounds down to 23:59:59.999.
  const TDateTime feb28 = EncodeDate(2024, 2, 28);
  // For negative values the whole part, cut toward zero, is the day and the fraction counts
  // forward from it: -1.25 is 1899-12-29 at 6:00, -0.5 is day 0 at noon, and -1.9999999999 rounds
  // up into 1899-12-30.
  const Case cases[] = {
      {feb28 + EncodeTime(13, 45, 30, 250), 2024, 2, 28, 13, 45, 30, 250},
      {feb28 + 86399999.6 / 86400000.0, 2024, 2, 29, 0, 0, 0, 0},
      {feb28 + 86399999.4 / 86400000.0, 2024, 2, 28, 23, 59, 59, 999},
      {-1.25, 1899, 12, 29, 6, 0, 0, 0},
      {-1.9999999999, 1899, 12, 30, 0, 0, 0, 0},
      {-0.5, 1899, 12, 30, 12, 0, 0, 0},
      {2958465.5, 9999, 12, 31, 12, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    int year, month, day, hour, minute, second, millisecond;
    DecodeDateTime(c.value, year, month, day, hour, minute, second, millisecond);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(hour, c.hour);
    EXPECT_EQ(minute, c.minute);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(millisecond, c.millisecond);
  }
}

TEST(DecodeDateTime, GivesZerosOutsideTheYearRange) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 1e300, -693594, 2958466};
  for (const double value : values) {
    SCOPED_TRACE(value);
    // Every output starts at 1, so a sum of zero shows each one was set to 0.
    int year = 1, month = 1, day = 1, hour = 1, minute = 1, second = 1, millisecond = 1;
    DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
    EXPECT_EQ(year + month + day + hour + minute + second + millisecond, 0);
  }
}

TEST(EncodeDateTime, CountsTheTimeFromANegativeDay) {
  // The time adds forward even from a negative day: day -1 plus 6 hours is -1.25.
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
  EXPECT_EQ(EncodeDateTime(1900, 1, 1, 18, 0, 0, 0), 2.75);
  int hour, minute, second, millisecond;
  const TDateTime moment = EncodeDateTime(1850, 7, 14, 17, 3, 9, 42);
  DecodeTime(moment, hour, minute, second, millisecond);
  EXPECT_EQ(hour * 10000000 + minute * 100000 + second * 1000 + millisecond, 170309042);
  EXPECT_THROW(EncodeDateTime(2024, 2, 30, 0, 0, 0, 0), EConvertError);
}

// DayOfWeek gives 1 for Sunday through 7 for Saturday and looks only at the day, so fractions do
// not move it.
TEST(DayOfWeek, CountsFromSunday) {
  EXPECT_EQ(DayOfWeek(0), 7);                              // Saturday 30.12.1899
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 11) + 0.9), 3);  // Tuesday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 9)), 1);         // Sunday
  EXPECT_EQ(DayOfWeek(-1.25), 6);                          // Friday 29.12.1899
}

TEST(Now, FollowsTheInstalledClockOrTheLocalSystemTime) {
  // An installed clock replaces the system time until an empty function removes it.
  SetClock([] { return 45454.5; });
  EXPECT_EQ(Now(), 45454.5);
  SetClock({});
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const TDateTime expected = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                            local.tm_hour, local.tm_min, local.tm_sec, 0);
  // Two seconds cover the time between the two clock readings.
  EXPECT_NEAR(Now(), expected, 2.0 / 86400);
}

}  // namespace
}  // namespace tembrix
