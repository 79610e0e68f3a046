// How the values of SEG-2 descriptor strings are read: numbers from the front of a text, and
// the dates and times that recorders write in several forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tembrix {

// The number at the front of `text` after leading blanks, tabs and NULs, ending at the first
// character that cannot continue it; 0 when the text does not begin with a number. Never throws:
// recorders pad and annotate these values freely.
double LeadingFloat(std::string_view text);
int32_t LeadingInt(std::string_view text);  // clamped to the 32-bit range

// A date as day, month and year ("07/JAN/2013", "12/24/2008", "15-MAR-2010", "7/3/18"). Fields
// of one or more digits end at their separator; a month may be a number or a name (its first
// letters, any case); a month above 12 swaps with the day (month-first dates); a two-digit year
// means 20xx. With `rewrite` the text becomes dd.mm.yyyy. A text that yields no month from 1 to
// 12, or whose day or year is no number, is emptied. An empty text stays empty.
void ParseSeg2Date(std::string& dateText, int32_t& year, int32_t& month, int32_t& day,
                   bool rewrite);

// A time hh:mm:ss whose fields may have one digit; a missing second is 0. On success the text
// is rewritten as hh:mm:ss; a text that is no such time is emptied and the numbers are kept.
void ParseSeg2Time(std::string& timeText, int32_t& hour, int32_t& minute, int32_t& second);

}  // namespace tembrix
