// Date and time texts in the program's fixed forms (dd.mm.yyyy, hh:mm:ss, the file stamp
// yyyy_mm_dd), the day-of-year conversion of SEG-Y trace headers and the spreading of repeated
// peak-data time stamps. Character positions count from 1; a field that runs past the end of the
// text is shorter. A field that is no number raises EConvertError, as every conversion does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vcl/core/date_time.h"

namespace tembrix {

// Milliseconds are dropped.
void DateTimeToDateAndTime(std::string& dateText, std::string& timeText, TDateTime value);
// "07.03.2024" from 2024, 3, 7.
std::string FormatDateDMY(int year, int month, int day);
// "09:05:00" from 9, 5, 0.
std::string FormatTimeHMS(int hour, int minute, int second);

// Day from characters 1-2, month 4-5, year 7-10 (or 7-8 plus 2000 for texts shorter than 10).
// An empty text changes nothing.
void ParseDateDMY(std::string_view text, int32_t& year, int32_t& month, int32_t& day);
// Hour from characters 1-2, minute 4-5, second 7-8 (0 for texts shorter than 7). An empty text
// changes nothing.
void ParseTimeHMS(std::string_view text, int32_t& hour, int32_t& minute, int32_t& second);
// As ParseTimeHMS, the seconds being a decimal number from character 7 to the end; wholeSecond
// is that number cut toward zero. An empty text changes nothing.
void ParseTimeHMSFraction(std::string_view text, int32_t& hour, int32_t& minute,
                          int32_t& wholeSecond, float& second);
// "2024_03_07" from "07.03.2024".
std::string DateToFileStamp(std::string_view dateText);

// Day 1 is 1 January; February has 29 days in years divisible by 4. A day of year below 1 gives
// month 1 and leaves `day` as it is; a day past 31 December gives month 12 and a December day
// past 31, which no date accepts, so the caller's date check refuses it.
void DayOfYearToMonthDay(int year, int dayOfYear, int32_t& month, int32_t& day);

// Spreads runs of equal SampleTimes[1..NumberOfSamples] evenly up to the next distinct time;
// a run at the end continues with the spacing of the run before it. Without a second distinct
// time there is no spacing to take, and the times stay as they are.
void InterpolateSampleTimes();

}  // namespace tembrix
