#include "data/readers/syscom_reader.h"

#include <array>
#include <string_view>

#include "data/date_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/input_text.h"
#include "data/readers/text_scanning.h"
#include "data/text_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

// Decimal commas are points; only '-', '.' and digits count, and nothing left is 0.
constexpr NumberFilter kSyscomNumber = DecimalComma(kNumericCharsOrZero);

// What the header says beyond the values it sets.
struct SyscomHeader {
  bool recognised = false;  // at least one key line stands before the "X-Axis" line
  bool rated = false;       // a sampling rate above 0 gives the sample interval
};

bool ApplyHeaderKey(std::string_view line, DataKind kind, SyscomHeader& header) {
  if (line.starts_with("Comment")) {
    HeaderNotes[1] = ValueAfterKey(line, "Comment");
  } else if (line.starts_with("Trigger Time")) {
    const std::string value = ValueAfterKey(line, "Trigger Time");
    HeaderDate = std::string(Mid(value, 1, 10));
    HeaderTime = std::string(Mid(value, 12));
    TrimLeftBlanks(HeaderTime);
    ParseDateDMY(HeaderDate, StartYear, StartMonth, StartDay);
    ParseTimeHMS(HeaderTime, StartHour, StartMinute, StartSecond);
  } else if (line.starts_with("Sampling rate")) {
    const double rate = ParseDouble(ValueAfterKey(line, "Sampling rate"), kNumericCharsOrZero);
    if (kind == DataKind::kWave && rate > 0) {
      TimeIncrement = static_cast<float>(1000.0 / rate);
      header.rated = true;
    }
  } else if (line.starts_with("Unit Name")) {
    HeaderDeviceName = ValueAfterKey(line, "Unit Name");
  } else if (line.starts_with("Unit Serial")) {
    HeaderDeviceSerialNo = ValueAfterKey(line, "Unit Serial");
  } else {
    return false;
  }
  return true;
}

// The header lines up to the "X-Axis" line (or the end of the file).
SyscomHeader ReadHeader(LineReader& lines, DataKind kind) {
  SyscomHeader header;
  std::string_view line;
  while (lines.ReadLine(line) && !line.starts_with("X-Axis")) {
    header.recognised = ApplyHeaderKey(line, kind, header) || header.recognised;
  }
  return header;
}

void ReadWaveRow(std::string_view line, RowArrays& rows) {
  FieldTokenizer tokens(line);
  std::array<float, 3> xyz{};
  for (float& value : xyz) value = tokens.NextFloat(kSyscomNumber);
  rows.Append(xyz);
}

// A row holds X, Y and Z peaks, then either the three frequencies or none, then the date and
// time; a date token has more separators than a frequency can. A row without a date keeps the
// Row date and time of the row before.
void ReadPeakRow(std::string_view line, RowArrays& rows, RowTimeStamp& row) {
  FieldTokenizer tokens(line);
  std::array<float, 6> values{};  // X, Y, Z peaks, then their frequencies
  for (int i = 0; i < 3; ++i) values[i] = tokens.NextFloat(kSyscomNumber);
  std::string_view date = tokens.Next();
  if (CountSeparators(date) <= 1) {
    values[3] = ParseFloat(date, kSyscomNumber);
    for (int i = 4; i < 6; ++i) values[i] = tokens.NextFloat(kSyscomNumber);
    date = tokens.Next();
  }
  const bool dated = !date.empty();
  if (dated) {
    ParseDateDMY(date, row.year, row.month, row.day);
    ParseTimeHMS(tokens.Next(), row.hour, row.minute, row.second);
  }
  const TDateTime time =
      RowDateTime(row.year, row.month, row.day, row.hour, row.minute, row.second);
  if (dated && NumberOfSamples == 0) TakeStartFromRow(row);
  rows.Append(values, time);
}

ReadResult ReadSyscomText(const InputText& input, DataKind kind, bool firstFile) {
  const bool peak = kind == DataKind::kPeak;
  RowArrays rows =
      peak ? RowArrays(firstFile,
                       {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle,
                        &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues},
                       &SampleTimes)
           : RowArrays(firstFile,
                       {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle});
  LineReader lines(input.Text());
  const auto read = [&] {
    const SyscomHeader header = ReadHeader(lines, kind);
    if (!header.recognised) return WrongFormat();
    // Without its rate a wave record would take the interval of whatever was loaded before.
    if (kind == DataKind::kWave && !header.rated) {
      return ReadResult::Failed(LoadProblem::kDamaged, kNoSampleRateMessage);
    }
    rows.Begin(input.LineEnds());
    // Undated rows count from the trigger at midnight; without a trigger they have no date.
    const bool triggered = !HeaderDate.empty();
    RowTimeStamp row;
    if (triggered) row = {StartYear, StartMonth, StartDay, 0, 0, 0};
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [](std::string_view fields) { return CountFields(fields); };
    std::string_view line;
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      if (unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      if (peak) {
        ReadPeakRow(line, rows, row);
      } else {
        ReadWaveRow(line, rows);
      }
    }
    return loaded;
  };
  const auto finish = [&] {
    rows.EnsureBegun();
    if (peak) {
      InterpolateSampleTimes();
      SetRowIntervalFromSampleTimes();
    }
    FinishLoad({.frequencies = peak, .sampleTimes = peak});
  };
  return ReadThenFinish(lines, read, finish);
}

}  // namespace

ReadResult ReadSyscomFile(const std::string& fileName, DataKind kind, bool firstFile) {
  return ParseInputFile(fileName, ReadSyscomText, kind, firstFile);
}

}  // namespace tembrix
