#include "data/readers/instantel_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/components.h"
#include "data/date_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/input_text.h"
#include "data/readers/text_scanning.h"
#include "data/text_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/ascii.h"
#include "vcl/core/date_time.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kNoteCount = 5;

// The month of an English month name by its first letters; 0 when the name is none. A name of
// more than three letters beginning with M is March, a shorter one May.
int MonthOfName(std::string_view name) {
  if (name.empty()) return 0;
  const auto letter = [name](size_t i) { return i < name.size() ? AsciiLower(name[i]) : '\0'; };
  switch (letter(0)) {
    case 'a':
      return letter(1) == 'u' ? 8 : 4;
    case 'd':
      return 12;
    case 'f':
      return 2;
    case 'j':
      if (letter(1) == 'u' && letter(2) == 'n') return 6;
      return letter(2) == 'l' ? 7 : 1;
    case 'm':
      return name.size() > 3 ? 3 : 5;
    case 'n':
      return 11;
    case 'o':
      return 10;
    case 's':
      return 9;
    default:
      return 0;
  }
}

// A date such as "June 15, 2009": the month name, the day, the year as the last four characters.
// False, changing nothing, for an empty text or a month name that is none.
bool ParseMonthNameDate(std::string_view text, int32_t& year, int32_t& month, int32_t& day) {
  if (text.empty()) return false;
  const int parsedYear =
      DecimalStrToInt(text.substr(text.size() - std::min<size_t>(4, text.size())));
  const size_t dayStart = std::min(text.find_first_of("0123456789"), text.size());
  std::string name(text.substr(0, dayStart));
  RemoveBlanks(name);
  const int parsedMonth = MonthOfName(name);
  if (parsedMonth == 0) return false;
  year = parsedYear;
  month = parsedMonth;
  size_t dayEnd = dayStart;
  while (dayEnd < text.size() && IsAsciiDigit(text[dayEnd])) ++dayEnd;
  if (dayEnd > dayStart) day = DecimalStrToInt(text.substr(dayStart, dayEnd - dayStart));
  return true;
}

// The date text dd.mm.yyyy of a month-name date; empty when the text holds no such date.
std::string RewrittenDate(std::string_view text, int32_t& year, int32_t& month, int32_t& day) {
  if (!ParseMonthNameDate(text, year, month, day)) return {};
  return FormatDateDMY(year, month, day);
}

// The time text hh:mm:ss of `text`; empty when the text is empty.
std::string RewrittenTime(std::string_view text, int32_t& hour, int32_t& minute, int32_t& second) {
  if (text.empty()) return {};
  ParseTimeHMS(text, hour, minute, second);
  return FormatTimeHMS(hour, minute, second);
}

struct HeaderState {
  bool recognised = false;
  bool rated = false;        // "Sample Rate" or "Interval Size" gives a sample interval above 0
  bool notesClosed = false;  // after "Geo Range" or "Extended", unknown lines are no notes
  int nextNote = 1;
};

// Five notes at most: beyond them, notes 1 to 4 hold the last four lines and note 5 the last.
void StoreNote(std::string_view text, HeaderState& state) {
  HeaderNotes[state.nextNote] = std::string(text);
  if (state.nextNote < kNoteCount) {
    ++state.nextNote;
  } else if (!HeaderNotes[kNoteCount].empty()) {
    std::copy(HeaderNotes.begin() + 2, HeaderNotes.end(), HeaderNotes.begin() + 1);
  }
}

enum class HeaderKey {
  kSerialNumber,
  kStartTime,
  kStartDate,
  kStopTime,
  kStopDate,
  kSampleRate,
  kIntervalSize,
  kClient,
  kLocation,
  kCompany,
  kObserver,
  kPreTrigger,
  kEndOfNotes,
};

struct KeyName {
  std::string_view name;
  HeaderKey key;
};

constexpr std::array<KeyName, 17> kHeaderKeys{{
    {"Serial Number", HeaderKey::kSerialNumber},
    {"Event Time", HeaderKey::kStartTime},
    {"Event Date", HeaderKey::kStartDate},
    {"Histogram Start Time", HeaderKey::kStartTime},
    {"Histogram Start Date", HeaderKey::kStartDate},
    {"Histogram Stop Time", HeaderKey::kStopTime},
    {"Histogram Stop Date", HeaderKey::kStopDate},
    {"Sample Rate", HeaderKey::kSampleRate},
    {"Interval Size", HeaderKey::kIntervalSize},
    {"Auftraggeber", HeaderKey::kClient},
    {"Messort", HeaderKey::kLocation},
    {"Messinstitut", HeaderKey::kCompany},
    {"Benutzer", HeaderKey::kObserver},
    {"Messingenieur", HeaderKey::kObserver},
    {"Pre-trigger Length", HeaderKey::kPreTrigger},
    {"Geo Range", HeaderKey::kEndOfNotes},
    {"Extended", HeaderKey::kEndOfNotes},
}};

// Keys that tell the file apart from other formats; the others are read but prove nothing.
bool IsProof(HeaderKey key) {
  return key != HeaderKey::kSerialNumber && key != HeaderKey::kStopTime &&
         key != HeaderKey::kStopDate && key != HeaderKey::kEndOfNotes;
}

void ApplyHeaderKey(HeaderKey key, std::string_view value, DataKind kind, HeaderState& state) {
  int32_t stopYear = 0, stopMonth = 0, stopDay = 0, stopHour = 0, stopMinute = 0, stopSecond = 0;
  TDateTime unused = 0.0;
  switch (key) {
    case HeaderKey::kSerialNumber:
      HeaderDeviceSerialNo = value;
      break;
    case HeaderKey::kStartTime:
      HeaderTime = RewrittenTime(value, StartHour, StartMinute, StartSecond);
      break;
    case HeaderKey::kStartDate:
      HeaderDate = RewrittenDate(value, StartYear, StartMonth, StartDay);
      break;
    // The finish of the load checks the start; the stop is checked here, where it is read.
    case HeaderKey::kStopTime:
      HeaderEndTime = RewrittenTime(value, stopHour, stopMinute, stopSecond);
      if (!TryEncodeTime(stopHour, stopMinute, stopSecond, 0, unused)) HeaderEndTime.clear();
      break;
    case HeaderKey::kStopDate:
      HeaderEndDate = RewrittenDate(value, stopYear, stopMonth, stopDay);
      if (!TryEncodeDate(stopYear, stopMonth, stopDay, unused)) HeaderEndDate.clear();
      break;
    case HeaderKey::kSampleRate: {
      const double rate = ParseDouble(value, kNumericCharsOrZero);
      if (kind == DataKind::kWave && rate > 0) {
        TimeIncrement = static_cast<float>(1000.0 / rate);
        state.rated = true;
      }
      break;
    }
    case HeaderKey::kIntervalSize:
      TimeIncrement = ParseFloat(value, kNumericCharsOrZero);
      state.rated = state.rated || TimeIncrement > 0;
      break;
    case HeaderKey::kClient:
      HeaderClient = value;
      break;
    case HeaderKey::kLocation:
      HeaderLocation = value;
      break;
    case HeaderKey::kCompany:
      HeaderCompany = value;
      break;
    case HeaderKey::kObserver:
      HeaderObserver = value;
      break;
    case HeaderKey::kPreTrigger:
      TimeDelay = ParseFloat(value, kNumericChars);
      break;
    case HeaderKey::kEndOfNotes:
      state.notesClosed = true;
      break;
  }
}

// A header line is "<key>","<value>": the value stands from the fifth character after the key
// to the one before the last. Lines with no key are notes until the notes end.
void ApplyHeaderLine(std::string_view line, DataKind kind, HeaderState& state) {
  while (!line.empty() && IsBlankOrTab(line.back())) line.remove_suffix(1);
  const auto match = std::find_if(kHeaderKeys.begin(), kHeaderKeys.end(), [line](KeyName key) {
    return Mid(line, 2, key.name.size()) == key.name;
  });
  if (match == kHeaderKeys.end()) {
    if (!state.notesClosed) StoreNote(Mid(line, 2, line.size() - 2), state);
    return;
  }
  const size_t from = match->name.size() + 5;
  const std::string_view value =
      line.size() > from ? line.substr(from - 1, line.size() - from) : std::string_view();
  ApplyHeaderKey(match->key, value, kind, state);
  state.recognised = state.recognised || IsProof(match->key);
}

// Channels the rows carry, from the count of column captions. Layouts other than these are read
// as three channels.
int ChannelCount(int captions, DataKind kind) {
  if (kind == DataKind::kPeak) return captions / 7 * 3 == 6 ? 6 : 3;
  return captions == 4 || captions == 6 || captions == 8 ? captions : 3;
}

TSingleDynArray& Samples(MeasureSingle& trace) { return trace.TraceDataSingle; }

// The arrays of a row's values in the order the file gives them.
RowArrays ArraysOfRows(DataKind kind, int channels, bool firstFile) {
  MeasureSingle& x2 = XGroupTraces[2];
  MeasureSingle& y2 = YGroupTraces[2];
  MeasureSingle& z2 = ZGroupTraces[2];
  if (kind == DataKind::kPeak && channels == 6) {
    return RowArrays(firstFile,
                     {&Samples(YTrace), &YFrequencyValues, &Samples(ZTrace), &ZFrequencyValues,
                      &Samples(XTrace), &XFrequencyValues, &Samples(y2), &YFrequencyValues2,
                      &Samples(z2), &ZFrequencyValues2, &Samples(x2), &XFrequencyValues2},
                     &SampleTimes);
  }
  if (kind == DataKind::kPeak) {
    return RowArrays(firstFile,
                     {&Samples(YTrace), &YFrequencyValues, &Samples(ZTrace), &ZFrequencyValues,
                      &Samples(XTrace), &XFrequencyValues},
                     &SampleTimes);
  }
  switch (channels) {
    case 4:
      return RowArrays(firstFile,
                       {&Samples(YTrace), &Samples(ZTrace), &Samples(XTrace), &Samples(AuxTrace)});
    case 6:
      return RowArrays(firstFile, {&Samples(YTrace), &Samples(ZTrace), &Samples(XTrace),
                                   &Samples(y2), &Samples(z2), &Samples(x2)});
    case 8:
      return RowArrays(firstFile,
                       {&Samples(YTrace), &Samples(ZTrace), &Samples(XTrace), &Samples(AuxTrace),
                        &Samples(y2), &Samples(z2), &Samples(x2), &Samples(Channel8Trace)});
    default:
      return RowArrays(firstFile, {&Samples(YTrace), &Samples(ZTrace), &Samples(XTrace)});
  }
}

LoadedArrays FilledArrays(DataKind kind, int channels) {
  const bool peak = kind == DataKind::kPeak;
  return {.aux = !peak && HasAuxChannel(channels),
          .channel8 = !peak && channels == 8,
          .lastGroup = channels >= 6 ? 2 : 1,
          .frequencies = peak,
          .frequencies2 = peak && channels == 6,
          .sampleTimes = peak};
}

// A histogram with group 2 appended to one without: the rows before have no group 2 values.
void ClearGroupTwoRows() {
  const size_t rows = static_cast<size_t>(NumberOfSamples) + 1;
  for (TSingleDynArray* values :
       {&Samples(XGroupTraces[2]), &Samples(YGroupTraces[2]), &Samples(ZGroupTraces[2]),
        &XFrequencyValues2, &YFrequencyValues2, &ZFrequencyValues2}) {
    values->assign(rows, 0.0f);
  }
}

void ReadWaveRow(std::string_view line, int channels, RowArrays& rows) {
  FieldTokenizer tokens(line);
  std::array<float, 8> values{};
  for (int i = 0; i < channels; ++i) values[i] = tokens.NextFloat(kPlainNumberOrZero);
  rows.Append(std::span(values).first(channels));
}

// The day the peak rows are counted in; date lines change it.
struct RowDate {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
};

// hh:mm:ss, then peak and frequency of Y, Z and X; with six channels a column to pass over and
// the same for group 2.
void ReadPeakRow(std::string_view line, int channels, const RowDate& date, RowArrays& rows) {
  FieldTokenizer tokens(line);
  int32_t hour = 0, minute = 0, second = 0;
  ParseTimeHMS(tokens.Next(), hour, minute, second);
  std::array<float, 12> values{};
  for (int i = 0; i < 6; ++i) values[i] = tokens.NextFloat(kNumericCharsOrZero);
  if (channels == 6) {
    tokens.Next();
    for (int i = 6; i < 12; ++i) values[i] = tokens.NextFloat(kNumericCharsOrZero);
  }
  const TDateTime time = RowDateTime(date.year, date.month, date.day, hour, minute, second);
  rows.Append(std::span(values).first(channels * 2), time);
}

bool IsDataLine(std::string_view line) {
  return IsAsciiDigit(line.front()) || line.front() == '-' || line.front() == '.';
}

ReadResult ReadInstantelText(const InputText& input, DataKind kind, bool firstFile) {
  std::optional<RowArrays> rows;
  int channels = 3;
  LineReader lines(input.Text());
  const auto read = [&] {
    HeaderState header;
    std::string_view line;
    bool more = lines.ReadLine(line);
    for (; more && line.starts_with('"'); more = lines.ReadLine(line)) {
      ApplyHeaderLine(line, kind, header);
    }
    if (!header.recognised) return WrongFormat();
    // Without its rate a wave record would take the interval of whatever was loaded before.
    if (kind == DataKind::kWave && !header.rated) {
      return ReadResult::Failed(LoadProblem::kDamaged, kNoSampleRateMessage);
    }
    while (more && IsBlankLine(line)) more = lines.ReadLine(line);
    channels = ChannelCount(more ? static_cast<int>(CountFields(line)) : 0, kind);
    if (kind == DataKind::kPeak) {
      for (int i = 0; i < 3; ++i) lines.ReadLine(line);
      if (!firstFile) {
        if (channels > NumberOfChannels) ClearGroupTwoRows();
        channels = std::max(channels, NumberOfChannels == 6 ? 6 : 3);
      }
    }
    NumberOfChannels = channels;
    rows.emplace(ArraysOfRows(kind, channels, firstFile));
    rows->Begin(input.LineEnds());
    // Rows count in the header's start day until a date line says otherwise; a histogram without
    // a start date has no day to count in before its first date line.
    RowDate date;
    if (!HeaderDate.empty()) date = {StartYear, StartMonth, StartDay};
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [](std::string_view fields) { return CountFields(fields); };
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      const bool row = kind == DataKind::kWave || IsDataLine(line);
      if (row && unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      if (kind == DataKind::kWave) {
        ReadWaveRow(line, channels, *rows);
      } else if (row) {
        ReadPeakRow(line, channels, date, *rows);
      } else {
        ParseMonthNameDate(TrimBlanksAndTabs(line), date.year, date.month, date.day);
      }
    }
    return loaded;
  };
  const auto finish = [&] {
    if (!rows) rows.emplace(ArraysOfRows(kind, channels, firstFile));
    rows->EnsureBegun();
    if (kind == DataKind::kPeak) SetRowIntervalFromSampleTimes();
    FinishLoad(FilledArrays(kind, channels));
  };
  return ReadThenFinish(lines, read, finish);
}

}  // namespace

ReadResult ReadInstantelFile(const std::string& fileName, DataKind kind, bool firstFile) {
  return ParseInputFile(fileName, ReadInstantelText, kind, firstFile);
}

}  // namespace tembrix
