// Date-times as the framework counts them: days since 30.12.1899, the fraction is the time of day.
#pragma once

#include <functional>

namespace tembrix {

using TDateTime = double;

// The conversion error of a time of day that does not exist.
inline constexpr const char* kTimeEncodeError = "Invalid argument to time encode";

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Year 1..9999; an impossible date raises EConvertError "Invalid argument to date encode".
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
// 0..23, 0..59, 0..59, 0..999; else EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);

// Combines both encodings: before 30.12.1899 the value is negative and the time of day counts
// from the (negative) day, so 29.12.1899 06:00 is -1.25. Raises as the two encoders do.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);

// Decoding rounds to the nearest millisecond first, so 23:59:59.9996 is the next day's 00:00.
// The day is the integral part (toward zero), the time the fraction's magnitude. A value outside
// the years 1..9999, or not finite, decodes to all zeros.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond);
// 1 = Sunday ... 7 = Saturday (of the day DecodeDate gives).
int DayOfWeek(TDateTime value);

// The local wall-clock time; tests replace the clock.
TDateTime Now();
void SetClock(std::function<TDateTime()> clock);  // empty function restores the system clock

}  // namespace tembrix
