/*
 * Converts between calendar dates and TDateTime, a double counting days from 30.12.1899 with the
 * time of day as its fraction, for 1.1.0001 to 31.12.9999. Encoding counts whole days from 1
 * January of year 1 and shifts the result by kDaysBeforeEpoch. Decoding goes through
 * SplitDateTime, then removes whole Gregorian 400-, 100-, 4- and 1-year cycles. Now reads local
 * time from the system unless SetClock has installed a clock.
 */
#include "vcl/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "vcl/core/conversions.h"

namespace tembrix {

namespace {

constexpr int64_t kMillisecondsPerDay = 86400000;
// Day numbers counted from 1 January of year 1 (day 1) and their offset to the 30.12.1899 count.
constexpr int64_t kDaysBeforeEpoch = 693594;
// Days in 400, 100 and 4 Gregorian years; a century lacks one leap day, and a 400-year span gets
// it back.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int64_t kFirstDay = 1 - kDaysBeforeEpoch;       // 1.1.0001
constexpr int64_t kLastDay = 3652059 - kDaysBeforeEpoch;  // 31.12.9999

std::function<TDateTime()>& InstalledClock() {
  static std::function<TDateTime()> clock;
  return clock;
}

struct DayAndTime {
  int64_t day = 0;          // days since 30.12.1899
  int64_t millisecond = 0;  // of the day, 0 .. 86399999
  bool valid = false;
};

// The day is the integral part counted toward zero and the time the fraction's magnitude, so
// -1.25 is 29.12.1899 06:00; rounding to the millisecond may carry into the following day.
DayAndTime SplitDateTime(TDateTime value) {
  DayAndTime result;
  // Written as a negated <= so that NaN fails as well as out-of-range magnitudes.
  if (!(std::fabs(value) <= static_cast<double>(kLastDay + 1))) return result;
  const double day = std::trunc(value);
  result.day = static_cast<int64_t>(day);
  // For example, 2.75 splits into day 2 and 64800000 ms, which is 18:00.
  result.millisecond = std::llround(std::fabs(value - day) * kMillisecondsPerDay);
  if (result.millisecond >= kMillisecondsPerDay) {
    result.millisecond -= kMillisecondsPerDay;
    ++result.day;
  }
  result.valid = result.day >= kFirstDay && result.day <= kLastDay;
  return result;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // An invalid month gives DaysInMonth 0, so every day fails the test.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return false;
  int64_t days = day;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  const int64_t previousYears = year - 1;
  // Worked case: 30.12.1899 has 1898 previous years, giving 693230 days, plus 334 for January to
  // November and 30, which makes 693594; subtracting kDaysBeforeEpoch then gives 0.
  days += previousYears * 365 + previousYears / 4 - previousYears / 100 + previousYears / 400;
  result = static_cast<TDateTime>(days - kDaysBeforeEpoch);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result = 0;
  if (!TryEncodeDate(year, month, day, result)) {
    throw EConvertError("Invalid argument to date encode");
  }
  return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return false;
  }
  // At most 86399999, which fits in int.
  const int64_t total = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
  result = static_cast<double>(total) / kMillisecondsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime result = 0;
  if (!TryEncodeTime(hour, minute, second, millisecond, result)) {
    throw EConvertError(kTimeEncodeError);
  }
  return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  const TDateTime date = EncodeDate(year, month, day);
  const TDateTime time = EncodeTime(hour, minute, second, millisecond);
  // Before the epoch the time is subtracted, so its fraction adds to the magnitude: 29.12.1899
  // 06:00 gives -1 - 0.25 = -1.25, as SplitDateTime reads it.
  return date < 0 ? date - time : date + time;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int hour, minute, second, millisecond;
  DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  int year, month, day;
  DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond) {
  // An invalid value leaves every part at 0.
  year = month = day = hour = minute = second = millisecond = 0;
  const DayAndTime split = SplitDateTime(value);
  if (!split.valid) return;
  // Whole 400-, 100-, 4- and 1-year cycles from 1.1.0001; the last year of a 100- or 4-year
  // cycle is one day longer, which the caps below catch.
  int64_t rest = split.day + kDaysBeforeEpoch - 1;
  int64_t years = rest / kDaysPer400Years * 400;
  rest %= kDaysPer400Years;
  // The last day of a 400-year cycle divides to 4, and the cap keeps it in the fourth century.
  const int64_t centuries = std::min<int64_t>(rest / kDaysPer100Years, 3);
  years += centuries * 100;
  rest -= centuries * kDaysPer100Years;
  years += rest / kDaysPer4Years * 4;
  rest %= kDaysPer4Years;
  // The same cap places the 366th day of a four-year cycle's leap year in that year.
  const int64_t singleYears = std::min<int64_t>(rest / 365, 3);
  years += singleYears;
  rest -= singleYears * 365;
  year = static_cast<int>(years + 1);
  month = 1;
  while (rest >= DaysInMonth(year, month)) rest -= DaysInMonth(year, month++);
  day = static_cast<int>(rest + 1);
  millisecond = static_cast<int>(split.millisecond % 1000);
  second = static_cast<int>(split.millisecond / 1000 % 60);
  minute = static_cast<int>(split.millisecond / 60000 % 60);
  hour = static_cast<int>(split.millisecond / 3600000);
}

int DayOfWeek(TDateTime value) {
  const DayAndTime split = SplitDateTime(value);
  // 30.12.1899, day 0, was a Saturday.
  return static_cast<int>(((split.day + 6) % 7 + 7) % 7) + 1;
}

TDateTime Now() {
  if (InstalledClock()) return InstalledClock()();
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millisecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, std::min(local.tm_sec, 59),
                        static_cast<int>((millisecond + 1000) % 1000));
}

// An empty function restores the system clock.
void SetClock(std::function<TDateTime()> clock) { InstalledClock() = std::move(clock); }

}  // namespace tembrix
