#include "data/timeseries_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/components.h"
#include "data/date_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/input_text.h"
#include "data/readers/text_load.h"
#include "data/readers/text_scanning.h"
#include "data/text_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/four_decimal_column.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kLabelWidth = 20;
constexpr int kNumberWidth = 10;
constexpr int kColumnWidth = 15;
constexpr size_t kHeaderLineCount = 21;

// Header lines by their number in the file; lines 2 to 14 hold the header texts.
constexpr size_t kFirstTextLine = 2;
constexpr size_t kTimeIncrementLine = 15;
constexpr size_t kTimeDelayLine = 16;
constexpr size_t kSampleCountLine = 17;
constexpr size_t kChannelLabelLine = 20;
constexpr size_t kCaptionLine = 21;

template <typename T>
T ValueAt(const std::vector<T>& values, int i) {
  return static_cast<size_t>(i) < values.size() ? values[i] : T{};
}

// --- Writing ---

void WriteRows(TextFileWriter& writer, bool peakData) {
  const bool aux = HasAuxChannel(NumberOfChannels);
  // Four columns plus the date and time of a peak-data row.
  std::array<char, 4 * (kColumnWidth + kFixedWidthReserve) + 64> row;
  std::string date;
  std::string time;
  for (int i = 1; i <= NumberOfSamples; ++i) {
    char* out = row.data();
    for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      out += AppendFourDecimals(out, ValueAt(trace->TraceDataSingle, i), kColumnWidth);
    }
    if (peakData) {
      DateTimeToDateAndTime(date, time, ValueAt(SampleTimes, i));
      for (const std::string* text : {&date, &time}) {
        *out++ = ' ';
        *out++ = ' ';
        out = std::copy(text->begin(), text->end(), out);
      }
    }
    if (aux) {
      out += AppendFourDecimals(out, ValueAt(AuxTrace.TraceDataSingle, i), kColumnWidth);
    }
    writer.WriteLine(std::string_view(row.data(), out - row.data()));
  }
}

// --- Reading ---

// The rest of the line after its first colon, less the one blank the writer puts there.
std::string_view HeaderValue(std::string_view line) {
  // Only the first colon splits, so "note: a:b" gives "a:b"; a line without a colon is its own
  // value.
  const size_t colon = line.find(':');
  std::string_view value = colon == std::string_view::npos ? line : line.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return value;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits "a.b.c" or "a:b:c" into three decimal numbers.
bool ParseThreeFields(std::string_view text, char separator, std::array<int, 3>& fields) {
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) {
      if (p == end || *p != separator) return false;
      ++p;
    }
    // from_chars takes an optional '-' but no '+' or blanks, and the final p == end refuses
    // anything after the third number. So "1.2.3" parses and "1.2.3 " does not.
    const auto [next, error] = std::from_chars(p, end, fields[k]);
    if (error != std::errc() || next == p) return false;
    p = next;
  }
  return p == end;
}

// "dd.mm.yyyy" (a two-digit year counts from 2000) and "hh:mm:ss" as a date-time.
std::optional<TDateTime> ParseDateAndTime(std::string_view dateText, std::string_view timeText) {
  std::array<int, 3> date{};
  std::array<int, 3> time{};
  if (!ParseThreeFields(dateText, '.', date) || !ParseThreeFields(timeText, ':', time)) {
    return std::nullopt;
  }
  // The fields are day, month, year and hour, minute, second, and a year field below 100 gets 2000
  // added. An impossible day or hour makes TryEncodeDate or TryEncodeTime fail, and the whole
  // value is refused.
  if (date[2] < 100) date[2] += 2000;
  TDateTime day = 0.0;
  TDateTime dayTime = 0.0;
  if (!TryEncodeDate(date[2], date[1], date[0], day) ||
      !TryEncodeTime(time[0], time[1], time[2], 0, dayTime)) {
    return std::nullopt;
  }
  return day + dayTime;
}

// The start values from the header texts; values that form no date-time give zeros, which the
// load's finish refuses.
void SetStartFromHeader() {
  // The six values are zeroed first, so a header without a valid date-time never keeps the
  // previous file's start. The decoded milliseconds are not stored.
  StartYear = StartMonth = StartDay = StartHour = StartMinute = StartSecond = 0;
  const std::optional<TDateTime> start = ParseDateAndTime(HeaderDate, HeaderTime);
  if (!start) return;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  DecodeDateTime(*start, year, month, day, hour, minute, second, millisecond);
  SetStartStamp(year, month, day, hour, minute, second);
}

// Carriage return is a separator too, so a CR left at a line's end does not stick to its last
// field.
constexpr FieldSyntax kRowFields(" \t\r");

// The next field of a row as a number; false for a field that is none. Nearly all are plain
// numbers, converted as they are found.
bool NextNumber(FieldTokenizer& fields, float& value) {
  if (fields.NextPlainNumber(NotationOf(kPlainNumber), value)) {
    return true;
  }
  std::string_view field = fields.Next();
  // One leading '+' is dropped because from_chars refuses it; a lone "+" stays and fails. The
  // field must convert whole and be finite, so "1.5x", "inf", "nan" and an empty field are no
  // numbers.
  if (field.size() > 1 && field.front() == '+') field.remove_prefix(1);
  const char* const end = field.data() + field.size();
  const auto [next, error] = std::from_chars(field.data(), end, value);
  return error == std::errc() && next == end && !field.empty() && std::isfinite(value);
}

struct RowTargets {
  bool peakData;
  bool aux;
};

bool ParseRow(std::string_view line, int i, const RowTargets& targets) {
  FieldTokenizer fields(line, kRowFields);
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    // Values are stored as they convert, so a row that fails halfway leaves its earlier columns
    // written until the caller's ClearRow zeros them.
    if (!NextNumber(fields, trace->TraceDataSingle[i])) return false;
  }
  if (targets.peakData) {
    // The date is taken in its own statement so that it is read before the time; the order in
    // which a call's arguments are evaluated is unspecified.
    const std::string_view date = fields.Next();
    const std::optional<TDateTime> rowTime = ParseDateAndTime(date, fields.Next());
    if (!rowTime) return false;
    SampleTimes[i] = *rowTime;
  }
  return !targets.aux || NextNumber(fields, AuxTrace.TraceDataSingle[i]);
}

void ClearRow(int i, const RowTargets& targets) {
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->TraceDataSingle[i] = 0.0f;
  if (targets.aux) AuxTrace.TraceDataSingle[i] = 0.0f;
  if (targets.peakData) SampleTimes[i] = 0.0;
}

// The label line names the channels; "channels 4-8: " holds an Aux column only when its caption
// line has a fourth caption ("Aux2").
bool AuxColumnFromLabels(std::string_view channelLabel, std::string_view captions) {
  // These are the labels ChannelLabel writes: "channels 1-4" has Aux, while "channels 1-3" and
  // "channels 3-6" have none.
  if (channelLabel.starts_with("channels 1-4")) return true;
  if (!channelLabel.starts_with("channels 4-8")) return false;
  return CountFields(captions, kRowFields) >= 4;
}

// The most rows `content` can hold: each has at least three one-digit numbers, two separators and
// a line end. Bounds the arrays when a broken count claims more.
int64_t MostRowsIn(std::string_view content) {
  constexpr int64_t kShortestRowBytes = 6;
  // For example, a 600-byte content allows at most 101 rows, so a header claiming a million
  // samples sizes the columns for 101.
  return static_cast<int64_t>(content.size()) / kShortestRowBytes + 1;
}

// Sized for `rows` samples, with room for the zero tail the finish adds.
template <typename T>
void PrepareColumn(std::vector<T>& values, int64_t rows) {
  values.clear();
  // bit_ceil rounds the reserved room up to a power of two. 100 rows reserve 129 values and hold
  // 101, with index 0 unused; 0 rows reserve 3 and hold 1.
  values.reserve(std::bit_ceil(static_cast<uint64_t>(std::max<int64_t>(rows, 2))) + 1);
  values.resize(static_cast<size_t>(rows) + 1);
}

// After a broken header no caller may take the previous file's record for this one.
void LeaveEmptyRecord() {
  NumberOfSamples = 0;
  FinishLoad();
}

}  // namespace

std::string RightAligned(std::string_view text, int width) {
  // A text as long as width or longer comes back unchanged; "date: " in width 20 gets 14 blanks in
  // front.
  std::string result(std::max(0, width - static_cast<int>(text.size())), ' ');
  result += text;
  return result;
}

std::string LabelledLine(std::string_view label, std::string_view value) {
  std::string line = RightAligned(label, kLabelWidth);
  const size_t valueStart = line.size();
  line += value;
  // A line break inside a header text would shift every following header line on reading.
  std::replace_if(
      line.begin() + valueStart, line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

void WriteMeasurementHeaderLines(TextFileWriter& writer, const std::string& originalFileName) {
  writer.WriteLine(LabelledLine("original filename: ", originalFileName));
  writer.WriteLine(LabelledLine("date: ", HeaderDate));
  writer.WriteLine(LabelledLine("time: ", HeaderTime));
  writer.WriteLine(LabelledLine("client: ", HeaderClient));
  writer.WriteLine(LabelledLine("location: ", HeaderLocation));
  writer.WriteLine(LabelledLine("company: ", HeaderCompany));
  writer.WriteLine(LabelledLine("observer: ", HeaderObserver));
  writer.WriteLine(LabelledLine("device_name: ", HeaderDeviceName));
  writer.WriteLine(LabelledLine("device_serial_no: ", HeaderDeviceSerialNo));
  // HeaderNotes are used from index 1 to 5, and the reader assigns them from the same lines, 10 to
  // 14.
  for (int note = 1; note <= 5; ++note) writer.WriteLine(LabelledLine("note: ", HeaderNotes[note]));
}

std::string ChannelLabel(bool channelGroupShown) {
  // AuxColumnFromLabels reads these strings back, so a change here must be made there too. Channel
  // group 2 of a six-channel record is labelled 3-6; every other group 2 is labelled 4-8.
  if (channelGroupShown) return NumberOfChannels == 6 ? "channels 3-6: " : "channels 4-8: ";
  return HasAuxChannel(NumberOfChannels) ? "channels 1-4: " : "channels 1-3: ";
}

std::string ChannelCaptions(bool channelGroupShown, int width) {
  const char* const suffix = channelGroupShown ? "2" : "";
  std::string captions;
  for (const Component component : kChannelComponents) {
    // The loop stops here rather than skipping: when the record has no Aux channel, Aux and any
    // component after it in kChannelComponents are left out.
    if (component == Component::kAux && !HasAuxChannel(NumberOfChannels)) break;
    captions += RightAligned(std::string(NamesOf(component).column) + suffix, width);
  }
  return captions;
}

bool WriteTimeSeriesFile(const std::string& fileName, const TimeSeriesView& view) {
  TextFileWriter writer;
  if (writer.Open(fileName)) {
    WriteMeasurementHeaderLines(writer, view.originalFileName);
    writer.WriteLine(
        LabelledLine("timeincrement: ", FormatFixedWidth(TimeIncrement, kNumberWidth, 5)));
    writer.WriteLine(LabelledLine("timedelay: ", FormatFixedWidth(TimeDelay, kNumberWidth, 5)));
    writer.WriteLine(
        LabelledLine("number of samples: ", RightAligned(IntToStr(NumberOfSamples), kNumberWidth)));
    writer.WriteLine("::");
    writer.WriteLine("data: ");
    writer.WriteLine(ChannelLabel(view.channelGroupShown));
    writer.WriteLine(ChannelCaptions(view.channelGroupShown, kColumnWidth));
    WriteRows(writer, view.peakData);
    if (writer.Close()) return true;
  }
  return false;
}

ReadResult ReadTimeSeriesFile(const std::string& fileName, bool peakData) {
  InputText content;
  if (!content.Read(fileName)) return ReadResult::CannotOpen(fileName);
  LineReader lines(content.Text());
  std::array<std::string_view, kHeaderLineCount + 1> header;  // by line number, from 1
  for (size_t number = 1; number <= kHeaderLineCount; ++number) {
    if (!lines.ReadLine(header[number])) {
      LeaveEmptyRecord();
      return ReadResult::Failed(LoadProblem::kDamaged, "file ends within its header");
    }
  }

  // A header number that does not convert leaves no record and names its line.
  const auto headerNumber = [&](size_t number, auto convert) {
    try {
      return convert(TrimBlanks(HeaderValue(header[number])));
    } catch (EConvertError& error) {
      LeaveEmptyRecord();
      error.SetLine(static_cast<int64_t>(number));
      error.SetFile(fileName);
      throw;
    }
  };
  const auto toFloat = [](std::string_view text) { return static_cast<float>(StrToFloat(text)); };
  const float timeIncrement = headerNumber(kTimeIncrementLine, toFloat);
  const float timeDelay = headerNumber(kTimeDelayLine, toFloat);
  const int declaredSamples = headerNumber(kSampleCountLine, DecimalStrToInt);

  std::string* const headerTexts[] = {&HeaderDate,       &HeaderTime,          &HeaderClient,
                                      &HeaderLocation,   &HeaderCompany,       &HeaderObserver,
                                      &HeaderDeviceName, &HeaderDeviceSerialNo};
  size_t number = kFirstTextLine;
  for (std::string* text : headerTexts) text->assign(HeaderValue(header[number++]));
  for (int note = 1; note <= 5; ++note) HeaderNotes[note].assign(HeaderValue(header[number++]));
  TimeIncrement = timeIncrement;
  TimeDelay = timeDelay;

  const RowTargets targets{peakData,
                           AuxColumnFromLabels(header[kChannelLabelLine], header[kCaptionLine])};
  NumberOfChannels = targets.aux ? 4 : 3;
  // A negative count reads as 0 rows, and no count can size the columns beyond what the content
  // could hold.
  const int64_t capacity =
      std::min<int64_t>(std::max(declaredSamples, 0), MostRowsIn(content.Text()));
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    PrepareColumn(trace->TraceDataSingle, capacity);
  }
  if (targets.aux) PrepareColumn(AuxTrace.TraceDataSingle, capacity);
  if (targets.peakData) PrepareColumn(SampleTimes, capacity);

  ReadResult result = ReadResult::Loaded();
  UnfinishedRowCheck unfinished;
  const auto countFields = [](std::string_view fields) { return CountFields(fields, kRowFields); };
  int rows = 0;
  int badRows = 0;
  size_t firstBadLine = 0;
  std::string_view line;
  // The loop stops at capacity, so rows past the declared count are never read. Blank lines are
  // skipped without being counted, and reading stops when the unfinished-row check returns true.
  while (rows < capacity && lines.ReadLine(line)) {
    if (IsBlankLine(line)) continue;
    if (unfinished.LeavesOut(lines, line, countFields, result.report)) break;
    // rows is incremented first, so rows are stored from index 1 and the last stored index equals
    // the final count.
    ++rows;
    if (!ParseRow(line, rows, targets)) {
      ClearRow(rows, targets);
      if (badRows++ == 0) firstBadLine = lines.LineNumber();
    }
  }

  NumberOfSamples = rows;
  // SetStartFromHeader reads the HeaderDate and HeaderTime assigned above, so it must come after
  // them and before FinishLoad.
  SetStartFromHeader();
  FinishLoad({.aux = targets.aux, .sampleTimes = targets.peakData});

  // For example, a count of 1000 in a 600-byte file caps reading at 101 rows, so this report names
  // at most 101 of 1000 samples.
  if (declaredSamples < 0) {
    result.report.Add(LoadProblem::kDamaged,
                      "negative number of samples " + IntToStr(declaredSamples) + " read as 0");
  } else if (declaredSamples > rows) {
    result.report.Add(LoadProblem::kDamaged,
                      "only " + IntToStr(rows) + " of " + IntToStr(declaredSamples) + " samples");
  }
  if (badRows > 0) {
    result.report.Add(LoadProblem::kDamaged,
                      IntToStr(badRows) +
                          " data rows are no numbers and were set to 0, the first in line " +
                          IntToStr(static_cast<int64_t>(firstBadLine)));
  }
  result.report.NameFile(fileName);
  return result;
}

}  // namespace tembrix
