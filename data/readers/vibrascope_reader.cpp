#include "data/readers/vibrascope_reader.h"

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
#include "vcl/core/date_time.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

// Puts a "0" in front of a one-digit field: "3/5/2009" becomes "03/05/2009", "1:2:3" "01:02:03".
void PadFieldsToTwoDigits(std::string& text, char separator) {
  if (text.size() > 1 && text[1] == separator) text.insert(0, 1, '0');
  if (text.size() > 4 && text[4] == separator) text.insert(3, 1, '0');
}

// month/day/year, the year with two or four digits.
void ApplyDate(std::string value) {
  PadFieldsToTwoDigits(value, '/');
  TrimLeftBlanks(value);
  if (value.empty()) return;
  // Day and month stand the other way round than in the program's date texts.
  ParseDateDMY(value, StartYear, StartDay, StartMonth);
  HeaderDate = FormatDateDMY(StartYear, StartMonth, StartDay);
}

// h:mm:ss with an optional AM or PM, kept in 24 hours.
void ApplyTime(std::string value) {
  RemoveBlanks(value);
  const bool pm = value.ends_with("PM");
  const bool am = value.ends_with("AM");
  if (value.ends_with('M')) value.resize(value.size() - std::min<size_t>(2, value.size()));
  PadFieldsToTwoDigits(value, ':');
  if (!value.empty() && value.size() < 8) value.insert(value.size() - 1, 1, '0');
  if (value.empty()) return;
  ParseTimeHMS(value, StartHour, StartMinute, StartSecond);
  if (pm && StartHour < 12) StartHour += 12;
  if (am && StartHour == 12) StartHour = 0;
  HeaderTime = FormatTimeHMS(StartHour, StartMinute, StartSecond);
}

// What the header lines gave.
struct VibraScopeHeader {
  bool recognised = false;
  bool rated = false;  // "Sample Interval" gives an interval above 0
};

bool ApplyHeaderKey(std::string_view line, VibraScopeHeader& header) {
  const auto isKey = [line](std::string_view key) { return Mid(line, 2, key.size()) == key; };
  // The value stands right after the key, or for dates and times from the third character after.
  const auto rest = [line](std::string_view key, size_t gap) {
    return std::string(Mid(line, key.size() + 2 + gap));
  };
  if (isKey("Comment")) {
    HeaderNotes[1] = rest("Comment", 0);
    TrimLeftBlanks(HeaderNotes[1]);
  } else if (isKey("Sample Interval, msec")) {
    const float interval = ParseFloat(rest("Sample Interval, msec", 0), kNumericCharsOrZero);
    if (interval > 0) {
      TimeIncrement = interval;
      header.rated = true;
    }
  } else if (isKey("DAQ Name")) {
    HeaderDeviceName = rest("DAQ Name", 0);
  } else if (isKey("Date")) {
    ApplyDate(rest("Date", 2));
  } else if (isKey("Time")) {
    ApplyTime(rest("Time", 2));
  } else {
    return false;
  }
  return true;
}

// X, Y, Z and Aux of a row; time and sample number are not needed. Y, Z and Aux may be missing.
std::array<float, 4> ReadRow(std::string_view line, bool& auxGiven) {
  FieldTokenizer tokens(line, kCsvFields);
  tokens.Next();
  tokens.Next();
  std::array<float, 4> values{};
  values[0] = tokens.NextFloat(kPlainNumber);
  for (int i = 1; i < 3; ++i) values[i] = tokens.NextFloat(kPlainNumberOrZero);
  const std::string_view aux = tokens.Next();
  // Most exports have no Aux column: its empty token is 0 without the way of other tokens.
  values[3] = aux.empty() ? 0.0f : ParseFloat(aux, kPlainNumberOrZero);
  auxGiven = !aux.empty();
  return values;
}

RowArrays ArraysOfRows(DataKind kind, bool aux) {
  TSingleDynArray& x = XTrace.TraceDataSingle;
  TSingleDynArray& y = YTrace.TraceDataSingle;
  TSingleDynArray& z = ZTrace.TraceDataSingle;
  if (kind == DataKind::kWave) {
    return aux ? RowArrays(true, {&x, &y, &z, &AuxTrace.TraceDataSingle})
               : RowArrays(true, {&x, &y, &z});
  }
  return aux ? RowArrays(true,
                         {&x, &y, &z, &AuxTrace.TraceDataSingle, &XFrequencyValues,
                          &YFrequencyValues, &ZFrequencyValues, &AuxFrequencyValues},
                         &SampleTimes)
             : RowArrays(true,
                         {&x, &y, &z, &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues},
                         &SampleTimes);
}

// Loaded as peak data, every row carries the start of the recording to the minute.
TDateTime StartToTheMinute() {
  TDateTime date = 0.0;
  TDateTime time = 0.0;
  if (HeaderDate.empty() || !TryEncodeDate(StartYear, StartMonth, StartDay, date) ||
      !TryEncodeTime(StartHour, StartMinute, 0, 0, time)) {
    return 0.0;
  }
  return date + time;
}

ReadResult ReadVibraScopeText(const InputText& input, DataKind kind) {
  std::optional<RowArrays> rows;
  LineReader lines(input.Text());
  const auto read = [&] {
    VibraScopeHeader header;
    std::string_view line;
    while (lines.ReadLine(line) && !line.starts_with("Time,Sample")) {
      header.recognised = ApplyHeaderKey(line, header) || header.recognised;
    }
    if (!header.recognised) return WrongFormat();
    // Without its interval a wave record would take the interval of whatever was loaded before.
    if (kind == DataKind::kWave && !header.rated) {
      return ReadResult::Failed(LoadProblem::kDamaged, kNoSampleRateMessage);
    }
    NumberOfChannels = 3;
    const TDateTime rowTime = StartToTheMinute();
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [](std::string_view fields) {
      return CountFields(fields, kCsvFields);
    };
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      if (unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      bool auxGiven = false;
      const std::array<float, 4> row = ReadRow(line, auxGiven);
      if (!rows) {
        if (auxGiven) NumberOfChannels = 4;
        rows.emplace(ArraysOfRows(kind, HasAuxChannel(NumberOfChannels)));
        rows->Begin(input.LineEnds());
      }
      const bool aux = HasAuxChannel(NumberOfChannels);
      // The samples, then for peak data as many frequencies of 0.
      const std::array<float, 8> values{row[0], row[1], row[2], aux ? row[3] : 0.0f};
      const size_t channels = aux ? 4 : 3;
      rows->Append(std::span(values).first(kind == DataKind::kPeak ? 2 * channels : channels),
                   rowTime);
    }
    return loaded;
  };
  const auto finish = [&] {
    if (!rows) rows.emplace(ArraysOfRows(kind, false));
    rows->EnsureBegun();
    const bool aux = HasAuxChannel(NumberOfChannels);
    const bool peak = kind == DataKind::kPeak;
    FinishLoad(
        {.aux = aux, .frequencies = peak, .auxFrequencies = peak && aux, .sampleTimes = peak});
  };
  return ReadThenFinish(lines, read, finish);
}

}  // namespace

ReadResult ReadVibraScopeFile(const std::string& fileName, DataKind kind) {
  return ParseInputFile(fileName, ReadVibraScopeText, kind);
}

}  // namespace tembrix
