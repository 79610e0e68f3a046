/*
 * Reads the values of descriptor strings without throwing. LeadingNumberText skips the padding,
 * NumberEnd finds the extent of the number, and LeadingFloat and LeadingInt pass that text to
 * std::from_chars, returning 0 where it fails. ParseSeg2Date and ParseSeg2Time walk the text with
 * ReadField, skipping exactly one separator character between fields. They write their outputs
 * only once the fields have been read; otherwise they empty the text.
 */
#include "data/readers/seg2_values.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/date_helpers.h"

namespace tembrix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t SkipDigits(std::string_view text, size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// The digits from `pos` on as a number (held below 10^9, far beyond any date field); false when
// there is no digit. `pos` ends behind the digits.
bool ReadField(std::string_view text, size_t& pos, int32_t& value) {
  const size_t start = pos;
  int64_t number = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    // Clamping at each step keeps the int64 from overflowing on long digit runs and keeps the
    // result inside int32.
    number = std::min<int64_t>(number * 10 + (text[pos] - '0'), 999'999'999);
  }
  value = static_cast<int32_t>(number);
  return pos > start;
}

// Month names are known by the letters that tell them apart.
int32_t MonthFromName(std::string_view name) {
  // Callers pass a name of at least one letter.
  const char first = Upper(name[0]);
  const char second = name.size() > 1 ? Upper(name[1]) : '\0';
  const char third = name.size() > 2 ? Upper(name[2]) : '\0';
  // MAR and MAY share 'M', and only March has 'R' third; May falls to the switch below. Likewise
  // "Jun" gives 6, "Jul" gives 7 and "Jan" gives 1.
  if (first == 'M' && third == 'R') return 3;
  if (first == 'J' && second == 'U' && third == 'N') return 6;
  if (first == 'J' && third == 'L') return 7;
  // An 'A' followed by 'U' is August; any other 'A' becomes April below.
  if (first == 'A' && second == 'U') return 8;
  switch (first) {
    case 'A':
      return 4;
    case 'D':
      return 12;
    case 'F':
      return 2;
    case 'J':
      return 1;
    case 'M':
      return 5;
    case 'N':
      return 11;
    case 'O':
      return 10;
    case 'S':
      return 9;
    default:
      // A name starting with any other letter gives month 0, and ParseSeg2Date then empties the
      // text.
      return 0;
  }
}

// The extent of a decimal number at the front of `text`: sign, digits, fraction, exponent.
size_t NumberEnd(std::string_view text, size_t pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const size_t mantissaStart = pos;
  pos = SkipDigits(text, pos);
  size_t digits = pos - mantissaStart;
  if (pos < text.size() && text[pos] == '.') {
    const size_t fractionStart = pos + 1;
    pos = SkipDigits(text, fractionStart);
    digits += pos - fractionStart;
  }
  // A sign or a point with no digit, such as "-" or ".", is no number; 0 is then never above the
  // start.
  if (digits == 0) return 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponentEnd = SkipDigits(text, exponent);
    // An exponent counts only with a digit, so "2e" or "2e+" end before the 'e' and read as 2.
    if (exponentEnd > exponent) pos = exponentEnd;
  }
  return pos;
}

std::string_view LeadingNumberText(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == 0)) {
    ++start;
  }
  const size_t end = NumberEnd(text, start);
  if (end <= start) return {};
  std::string_view number = text.substr(start, end - start);
  if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign
  return number;
}

}  // namespace

double LeadingFloat(std::string_view text) {
  const std::string_view number = LeadingNumberText(text);
  double value = 0.0;
  if (number.empty() ||
      std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc{}) {
    return 0.0;
  }
  return value;
}

int32_t LeadingInt(std::string_view text) {
  std::string_view number = LeadingNumberText(text);
  // Keeps only the sign and the integer digits, so "12.7" gives 12 and "1e3" gives 1.
  const size_t digitsEnd = SkipDigits(number, number.empty() || number[0] != '-' ? 0 : 1);
  number = number.substr(0, digitsEnd);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Only a non-empty digit run can overflow, so number[0] is the sign or a digit here.
  if (error == std::errc::result_out_of_range) {
    return number[0] == '-' ? std::numeric_limits<int32_t>::min()
                            : std::numeric_limits<int32_t>::max();
  }
  // An empty number gives invalid_argument and therefore 0.
  if (error != std::errc{}) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void ParseSeg2Date(std::string& dateText, int32_t& year, int32_t& month, int32_t& day,
                   bool rewrite) {
  // Reset first, so an empty text leaves month 0 while day and year keep their old values.
  month = 0;
  if (dateText.empty()) return;
  const std::string_view text = dateText;
  size_t pos = 0;
  int32_t dayValue = 0;
  int32_t monthValue = 0;
  int32_t yearValue = 0;
  bool readable = ReadField(text, pos, dayValue);
  // Whatever character follows the day is skipped unchecked, whether '/', '-' or '.'.
  ++pos;  // the separator
  // Clamping keeps substr inside the text when the day ran to its end.
  const size_t nameStart = std::min(pos, text.size());
  while (pos < text.size() && IsLetter(text[pos])) ++pos;
  if (pos > nameStart) {
    monthValue = MonthFromName(text.substr(nameStart, pos - nameStart));
  } else {
    readable = readable && ReadField(text, pos, monthValue);
    // For "12/24/2008" the day is 12 and the month 24, so they swap to day 24 and month 12.
    if (monthValue > 12) std::swap(dayValue, monthValue);
  }
  ++pos;
  const size_t yearStart = pos;
  // The year must run to the end of the text; anything behind it makes the date unreadable.
  readable = readable && ReadField(text, pos, yearValue) && pos == text.size();
  if (!readable) {
    dateText.clear();
    return;
  }
  // Counts digits, so "7/3/18" becomes 2018 while "018" stays 18.
  if (pos - yearStart <= 2) yearValue += 2000;
  day = dayValue;
  month = monthValue;
  year = yearValue;
  if (rewrite) dateText = FormatDateDMY(year, month, day);
  // Day, month and year are already written when an out-of-range month empties the text.
  if (month < 1 || month > 12) dateText.clear();
}

void ParseSeg2Time(std::string& timeText, int32_t& hour, int32_t& minute, int32_t& second) {
  if (timeText.empty()) return;
  const std::string_view text = timeText;
  size_t pos = 0;
  int32_t hourValue = 0;
  int32_t minuteValue = 0;
  int32_t secondValue = 0;
  bool readable = ReadField(text, pos, hourValue);
  ++pos;
  readable = readable && ReadField(text, pos, minuteValue);
  // When the text ends after the minutes, the second stays 0.
  if (readable && pos < text.size()) {
    ++pos;
    // No end check follows, so "10:20:30.5" reads 30 seconds. A trailing separator with no digit
    // behind it fails.
    readable = ReadField(text, pos, secondValue);  // anything behind the seconds is a fraction
  }
  // On failure the outputs keep the values they had before the call.
  if (!readable) {
    timeText.clear();
    return;
  }
  hour = hourValue;
  minute = minuteValue;
  second = secondValue;
  timeText = FormatTimeHMS(hour, minute, second);
}

}  // namespace tembrix
