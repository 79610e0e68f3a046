/*
 * Builds and reads the fixed dd.mm.yyyy and hh:mm:ss texts and the yyyy_mm_dd file stamp, turns a
 * day of year into month and day, and evens out repeated times in the shared SampleTimes. The
 * parsers read fields at fixed positions counted from 1 through Chars, so a short text gives short
 * or empty fields instead of reading past its end.
 */
#include "data/date_helpers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/text_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Characters first .. first + count - 1 (from 1); shorter where the text ends.
std::string_view Chars(std::string_view text, size_t first, size_t count) {
  // A start more than one past the end would make substr throw; such a field is empty instead.
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

std::string TwoDigits(int value) {
  std::string text = IntToStr(value);
  if (text.size() == 1) text.insert(0, 1, '0');
  return text;
}

// A separator followed by `value`, with a "0" in front of values below 10.
std::string SeparatedTwoDigits(char separator, int value) {
  return std::string(1, separator) + (value < 10 ? "0" : "") + IntToStr(value);
}

}  // namespace

void DateTimeToDateAndTime(std::string& dateText, std::string& timeText, TDateTime value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  DecodeDateTime(value, year, month, day, hour, minute, second, millisecond);
  dateText = FormatDateDMY(year, month, day);
  timeText = FormatTimeHMS(hour, minute, second);
}

std::string FormatDateDMY(int year, int month, int day) {
  return TwoDigits(day) + SeparatedTwoDigits('.', month) + "." + IntToStr(year);
}

std::string FormatTimeHMS(int hour, int minute, int second) {
  return TwoDigits(hour) + SeparatedTwoDigits(':', minute) + SeparatedTwoDigits(':', second);
}

void ParseDateDMY(std::string_view text, int32_t& year, int32_t& month, int32_t& day) {
  if (text.empty()) return;
  day = DecimalStrToInt(Chars(text, 1, 2));
  month = DecimalStrToInt(Chars(text, 4, 2));
  // Ten characters or more carry a four-digit year; "07.03.24" gives 24 + 2000 = 2024.
  year = text.size() >= 10 ? DecimalStrToInt(Chars(text, 7, 4))
                           : DecimalStrToInt(Chars(text, 7, 2)) + 2000;
}

void ParseTimeHMS(std::string_view text, int32_t& hour, int32_t& minute, int32_t& second) {
  if (text.empty()) return;
  hour = DecimalStrToInt(Chars(text, 1, 2));
  minute = DecimalStrToInt(Chars(text, 4, 2));
  second = text.size() >= 7 ? DecimalStrToInt(Chars(text, 7, 2)) : 0;
}

void ParseTimeHMSFraction(std::string_view text, int32_t& hour, int32_t& minute,
                          int32_t& wholeSecond, float& second) {
  if (text.empty()) return;
  hour = DecimalStrToInt(Chars(text, 1, 2));
  minute = DecimalStrToInt(Chars(text, 4, 2));
  // npos reads to the end: "09:05:07.25" gives second 7.25 and wholeSecond 7.
  second = static_cast<float>(StrToFloat(Chars(text, 7, std::string_view::npos)));
  wholeSecond = static_cast<int32_t>(Trunc(second));
}

std::string DateToFileStamp(std::string_view dateText) {
  // The year is the last four characters, or the whole text where it is shorter.
  const std::string_view year =
      dateText.substr(dateText.size() - std::min<size_t>(4, dateText.size()));
  return std::string(year) + "_" + std::string(Chars(dateText, 4, 2)) + "_" +
         std::string(Chars(dateText, 1, 2));
}

void DayOfYearToMonthDay(int year, int dayOfYear, int32_t& month, int32_t& day) {
  const std::array<int, 12> monthLengths = {
      31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = 1;
  if (dayOfYear <= 0) return;
  int daysBefore = 0;
  // Stops at the month whose end reaches dayOfYear: day 60 of 2024 passes January (31) but not 31
  // + 29 = 60, giving 29 February; in 2023 it gives 1 March.
  while (month < 12 && daysBefore + monthLengths[month - 1] < dayOfYear) {
    daysBefore += monthLengths[month - 1];
    ++month;
  }
  day = dayOfYear - daysBefore;
}

void InterpolateSampleTimes() {
  // The last index used stays inside SampleTimes, whose element 0 is unused.
  const int count =
      std::min<int64_t>(NumberOfSamples, static_cast<int64_t>(SampleTimes.size()) - 1);
  if (count < 2) return;
  std::vector<double>& times = SampleTimes;
  // The spacing of the last run with a distinct end; a run of equal times at the end of the
  // record continues with it.
  double step = 0.0;
  int stepRows = 0;
  int runStart = 1;
  while (runStart < count) {
    const double previous = times[runStart];
    int i = runStart + 1;
    while (times[i] == previous && i < count) ++i;
    // A run that reaches the end with equal times keeps the previous step: 0, 2, 2, 2 becomes 0,
    // 2, 4, 6.
    if (!(i == count && times[i] == previous)) {
      step = times[i] - times[runStart];
      stepRows = i - runStart;
    }
    // Times 0, 0, 0, 3 span three rows with step 3 and become 0, 1, 2, 3; while there is no step
    // yet, the run stays as it is.
    if (stepRows > 0) {
      for (int j = runStart + 1; j <= i; ++j) {
        times[j] = times[runStart] + (j - runStart) * step / stepRows;
      }
    }
    runStart = i;
  }
}

}  // namespace tembrix
