#include "data/readers/menhir_omnidots_reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "data/date_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/input_text.h"
#include "data/readers/text_load.h"
#include "data/readers/text_scanning.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/date_time.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr double kIntBelowRange = static_cast<double>(std::numeric_limits<int32_t>::min()) - 1.0;
constexpr double kIntAboveRange = static_cast<double>(std::numeric_limits<int32_t>::max()) + 1.0;

// A row's date and time as the file gives them; a field the row leaves empty keeps the value of
// the row before.
struct RowStamp {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  double seconds = 0.0;  // with the fraction

  // A seconds field that no int holds (or NaN) is refused before the cast, which would be
  // undefined; the error is the one an impossible time of day raises.
  int32_t WholeSecond() const {
    if (!(seconds > kIntBelowRange && seconds < kIntAboveRange)) {
      throw EConvertError(kTimeEncodeError);
    }
    return static_cast<int32_t>(seconds);
  }
  // The date-time with whole seconds; a date or time that does not exist raises EConvertError.
  TDateTime WholeSecondDateTime() const {
    return RowDateTime(year, month, day, hour, minute, WholeSecond());
  }
  double SecondsOfDay() const { return hour * 3600.0 + minute * 60.0 + seconds; }
  // A time of day that exists; for any other, EncodeTime raises the conversion error. Checked
  // here first because it is checked a million times in a large record.
  bool IsClockTime() const {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && seconds >= 0 && seconds < 60;
  }
};

// Milliseconds from `from` to `to`; days and seconds apart, so that a sub-millisecond interval
// keeps its digits beside a date-time of some 45000 days.
double MillisecondsBetween(const RowStamp& from, const RowStamp& to) {
  const double days =
      EncodeDate(to.year, to.month, to.day) - EncodeDate(from.year, from.month, from.day);
  return (days * 86400.0 + to.SecondsOfDay() - from.SecondsOfDay()) * 1000.0;
}

// Menhir writes decimal commas and separates fields by semicolons.
NumberFilter InDialect(NumberFilter filter, CsvDialect dialect) {
  return dialect == CsvDialect::kMenhir ? DecimalComma(filter) : filter;
}

// Menhir separates fields by semicolons. In Omnidots wave rows commas separate, as do the T and Z
// of the ISO time stamp, whose double quotes go.
constexpr FieldSyntax kMenhirFields(" \t;");
constexpr FieldSyntax kOmnidotsWaveFields(" \t,TZ", "\"");

void ParseDate(std::string_view token, CsvDialect dialect, RowStamp& stamp) {
  if (dialect == CsvDialect::kMenhir) {
    ParseDateDMY(token, stamp.year, stamp.month, stamp.day);
    return;
  }
  stamp.year = ParseDecimalField(Mid(token, 1, 4));
  stamp.month = ParseDecimalField(Mid(token, 6, 2));
  stamp.day = ParseDecimalField(Mid(token, 9, 2));
}

int TwoDigits(const char* digits) { return (digits[0] - '0') * 10 + (digits[1] - '0'); }

// hh:mm:ss with an optional fraction of the second.
void ParseTime(std::string_view token, CsvDialect dialect, RowStamp& stamp) {
  if (token.empty()) return;
  // The time of nearly every row of a million: two digits each for hours and minutes, then the
  // seconds as a plain number, read in one pass. Any other text takes the general way below,
  // which gives the same values for the texts this one takes.
  using number_scan_detail::IsDigit;
  const char* const t = token.data();
  if (token.size() > 6 && IsDigit(t[0]) && IsDigit(t[1]) && t[2] == ':' && IsDigit(t[3]) &&
      IsDigit(t[4]) && t[5] == ':') {
    const char* const last = t + token.size();
    double seconds = 0.0;
    if (ScanPlainNumber(t + 6, last, NotationOf(InDialect(kPlainNumber, dialect)), seconds) ==
        last) {
      stamp.hour = TwoDigits(t);
      stamp.minute = TwoDigits(t + 3);
      stamp.seconds = seconds;
      return;
    }
  }
  stamp.hour = ParseDecimalField(Mid(token, 1, 2));
  stamp.minute = ParseDecimalField(Mid(token, 4, 2));
  stamp.seconds = ParseDouble(Mid(token, 7), InDialect(kPlainNumber, dialect));
}

// Whether `token` is a time that ParseTime reads as a clock time, told without converting its
// seconds: two digits each below 24, 60 and 60, then at most 12 decimals, which cannot round the
// seconds up to 60.
bool IsPlainClockTime(std::string_view token, CsvDialect dialect) {
  using number_scan_detail::IsDigit;
  constexpr size_t kMostDecimals = 12;
  const char* const t = token.data();
  const size_t size = token.size();
  if (size < 8 || !IsDigit(t[0]) || !IsDigit(t[1]) || t[2] != ':' || !IsDigit(t[3]) ||
      !IsDigit(t[4]) || t[5] != ':' || !IsDigit(t[6]) || !IsDigit(t[7]) || TwoDigits(t) >= 24 ||
      TwoDigits(t + 3) >= 60 || TwoDigits(t + 6) >= 60) {
    return false;
  }
  if (size == 8) return true;
  const bool point = t[8] == '.' || (dialect == CsvDialect::kMenhir && t[8] == ',');
  return point && size - 9 <= kMostDecimals && std::all_of(t + 9, t + size, IsDigit);
}

RowTimeStamp WholeSecondStamp(const RowStamp& stamp) {
  return {stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.WholeSecond()};
}

// An Omnidots peak line with its double quotes gone and its commas as blanks; an empty field
// becomes 0 so that the columns after it keep their place.
std::string_view PrepareOmnidotsPeakLine(std::string_view line, std::string& buffer) {
  buffer.clear();
  bool afterComma = false;
  for (const char c : line) {
    if (c == '"') continue;
    if (c == ',') {
      if (afterComma) buffer += '0';
      buffer += ' ';
      afterComma = true;
      continue;
    }
    afterComma = false;
    buffer += c;
  }
  return buffer;
}

bool StartsWithUnquoted(std::string_view line, std::string_view word) {
  size_t matched = 0;
  for (const char c : line) {
    if (matched == word.size()) break;
    if (c == '"') continue;
    if (c != word[matched]) return false;
    ++matched;
  }
  return matched == word.size();
}

// Passes over the lines before the peak rows.
void SkipPeakHeader(LineReader& lines, CsvDialect dialect) {
  std::string_view line;
  if (dialect == CsvDialect::kMenhir) {
    lines.ReadLine(line);
    return;
  }
  while (lines.ReadLine(line) && !StartsWithUnquoted(line, "Datum")) {
  }
}

ReadResult ReadCsvWaveText(const InputText& input, CsvDialect dialect) {
  RowArrays rows(true, {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle});
  RowStamp first;
  RowStamp second;
  RowStamp last;
  // The last row's time while it is not read into `last`: past the first two rows a plain clock
  // time is only checked, and read only if the record's interval needs it.
  std::string_view lastTime;
  bool timed = false;  // the rows' times give an interval above 0
  const std::string_view text = input.Text();
  LineReader lines(text);
  const auto read = [&] {
    std::string_view line;
    lines.ReadLine(line);  // column captions
    rows.Begin(input.LineEnds());
    const NumberFilter valueFilter = InDialect(kFloatChars, dialect);
    RowStamp stamp;
    std::string_view rowTime;  // the time `stamp` has not read yet
    // Rows share their date for hours on end: a date text met before is known to exist.
    std::string checkedDate;
    bool dateChecked = false;
    const FieldSyntax& syntax =
        dialect == CsvDialect::kMenhir ? kMenhirFields : kOmnidotsWaveFields;
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [&](std::string_view fields) { return CountFields(fields, syntax); };
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      if (unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      FieldTokenizer tokens(line, syntax);
      const std::string_view date = tokens.Next();
      if (!dateChecked || date != checkedDate) {
        ParseDate(date, dialect, stamp);
        EncodeDate(stamp.year, stamp.month, stamp.day);  // a date that does not exist fails here
        checkedDate.assign(date);
        dateChecked = true;
      }
      // An empty time keeps the row before's, read or not.
      const std::string_view time = tokens.Next();
      const bool inText = time.data() >= text.data() && time.end() <= text.end();
      if (!time.empty() && NumberOfSamples >= 2 && inText && IsPlainClockTime(time, dialect)) {
        rowTime = time;
      } else if (!time.empty()) {
        ParseTime(time, dialect, stamp);
        rowTime = {};
      }
      if (rowTime.empty() && !stamp.IsClockTime()) {
        EncodeTime(stamp.hour, stamp.minute, stamp.WholeSecond(), 0);
      }
      std::array<float, 3> xyz{};
      for (float& value : xyz) value = tokens.NextFloat(valueFilter);
      rows.Append(xyz);
      if (NumberOfSamples == 1) {
        first = stamp;
        TakeStartFromRow(WholeSecondStamp(stamp));
      } else if (NumberOfSamples == 2) {
        second = stamp;
      }
      last = stamp;
      lastTime = rowTime;
    }
    return loaded;
  };
  const auto finish = [&] {
    rows.EnsureBegun();
    if (NumberOfSamples >= 2) {
      // The interval of the first two rows; where the clock steps back or stands there, the
      // mean interval of the whole record.
      double interval = MillisecondsBetween(first, second);
      if (interval <= 0) {
        ParseTime(lastTime, dialect, last);
        interval = MillisecondsBetween(first, last) / (NumberOfSamples - 1);
      }
      timed = interval > 0;
      if (timed) TimeIncrement = static_cast<float>(interval);
    }
    FinishLoad();
  };
  ReadResult result = ReadThenFinish(lines, read, finish);
  // The interval lies in the rows' times alone: one row, or rows all of one time, give none, and
  // the record would take the interval of whatever was loaded before.
  if (result.loaded && !timed) {
    return ReadResult::Failed(LoadProblem::kDamaged, kNoSampleIntervalInRowsMessage);
  }
  return result;
}

ReadResult ReadCsvPeakText(const InputText& input, bool firstFile, CsvDialect dialect) {
  RowArrays rows(firstFile,
                 {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle,
                  &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues},
                 &SampleTimes);
  // Menhir rows carry seven more columns between the peaks and their frequencies.
  const int columnsBeforeFrequencies = dialect == CsvDialect::kMenhir ? 7 : 0;
  LineReader lines(input.Text());
  RowTimeStamp last;  // the row read last, which ends the record
  const auto read = [&] {
    if (firstFile) NumberOfChannels = 3;
    SkipPeakHeader(lines, dialect);
    rows.Begin(input.LineEnds());
    const NumberFilter valueFilter = InDialect(kNumericCharsOrZero, dialect);
    RowStamp stamp;
    std::string prepared;
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [dialect](std::string_view fields) {
      if (dialect == CsvDialect::kMenhir) return CountFields(fields, kMenhirFields);
      std::string buffer;
      return CountFields(PrepareOmnidotsPeakLine(fields, buffer));
    };
    std::string_view line;
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      if (unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      FieldTokenizer tokens = dialect == CsvDialect::kMenhir
                                  ? FieldTokenizer(line, kMenhirFields)
                                  : FieldTokenizer(PrepareOmnidotsPeakLine(line, prepared));
      ParseDate(tokens.Next(), dialect, stamp);
      ParseTime(tokens.Next(), dialect, stamp);
      std::array<float, 6> values{};  // X, Y, Z peaks, then their frequencies
      for (int i = 0; i < 3; ++i) values[i] = tokens.NextFloat(valueFilter);
      for (int i = 0; i < columnsBeforeFrequencies; ++i) tokens.Next();
      for (int i = 3; i < 6; ++i) values[i] = tokens.NextFloat(valueFilter);
      const TDateTime time = stamp.WholeSecondDateTime();
      last = WholeSecondStamp(stamp);
      AppendDatedPeakRow(rows, values, time, last);
    }
    return loaded;
  };
  return ReadThenFinish(lines, read, [&] { FinishDatedPeakRows(rows, last); });
}

}  // namespace

ReadResult ReadCsvWaveFile(const std::string& fileName, CsvDialect dialect) {
  return ParseInputFile(fileName, ReadCsvWaveText, dialect);
}

ReadResult ReadCsvPeakFile(const std::string& fileName, bool firstFile, CsvDialect dialect) {
  return ParseInputFile(fileName, ReadCsvPeakText, firstFile, dialect);
}

}  // namespace tembrix
