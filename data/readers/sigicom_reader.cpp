#include "data/readers/sigicom_reader.h"

#include <array>
#include <string_view>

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

enum Component { kX, kY, kZ };

struct SigicomHeader {
  bool recognised = false;
  Component component = kZ;
  bool dated = false;
};

void ApplyDateTime(const std::string& value, SigicomHeader& header) {
  // yyyy-mm-dd hh:mm:ss
  HeaderDate = std::string(Mid(value, 9, 2)) + "." + std::string(Mid(value, 6, 2)) + "." +
               std::string(Mid(value, 1, 4));
  HeaderTime = std::string(Mid(value, 12, 8));
  TrimLeftBlanks(HeaderTime);
  ParseDateDMY(HeaderDate, StartYear, StartMonth, StartDay);
  // A date without a time of day starts at midnight, not at the time an earlier load left.
  StartHour = StartMinute = StartSecond = 0;
  ParseTimeHMS(HeaderTime, StartHour, StartMinute, StartSecond);
  header.dated = true;
}

bool ApplyHeaderKey(std::string_view line, SigicomHeader& header) {
  if (line.starts_with("Project id")) {
    HeaderNotes[1] = ValueAfterKey(line, "Project id");
  } else if (line.starts_with("Project name")) {
    HeaderNotes[2] = ValueAfterKey(line, "Project name");
  } else if (line.starts_with("Point id")) {
    HeaderNotes[3] = ValueAfterKey(line, "Point id");
  } else if (line.starts_with("Point location")) {
    HeaderLocation = ValueAfterKey(line, "Point location");
  } else if (line.starts_with("Node Type")) {
    HeaderDeviceName = ValueAfterKey(line, "Node Type");
  } else if (line.starts_with("Node Serial Number")) {
    HeaderDeviceSerialNo = ValueAfterKey(line, "Node Serial Number");
  } else if (line.starts_with("Node Number")) {
    const int node = DecimalStrToInt(ValueAfterKey(line, "Node Number"));
    header.component = node == 2 ? kX : node == 3 ? kY : kZ;
  } else if (line.starts_with("Date/Time")) {
    ApplyDateTime(ValueAfterKey(line, "Date/Time"), header);
  } else {
    return false;
  }
  return true;
}

SigicomHeader ReadHeader(LineReader& lines) {
  SigicomHeader header;
  std::string_view line;
  while (lines.ReadLine(line) && !line.starts_with("Data Transient")) {
    header.recognised = ApplyHeaderKey(line, header) || header.recognised;
  }
  return header;
}

// The recording start that row times count from: the header's, or date 0 without a usable one.
TDateTime RecordStart(const SigicomHeader& header) {
  TDateTime date = 0.0;
  TDateTime time = 0.0;
  if (header.dated && TryEncodeDate(StartYear, StartMonth, StartDay, date) &&
      TryEncodeTime(StartHour, StartMinute, StartSecond, 0, time)) {
    return date + time;
  }
  return 0.0;
}

TSingleDynArray& ComponentSamples(Component component) {
  MeasureSingle& trace = component == kX ? XTrace : component == kY ? YTrace : ZTrace;
  return trace.TraceDataSingle;
}

// The rows of this file: its own count and the times of its first and last row in seconds.
struct FileSpan {
  int rows = 0;
  double first = 0.0;
  double last = 0.0;
};

ReadResult ReadSigicomText(const InputText& input, DataKind kind, bool firstFile) {
  const bool peak = kind == DataKind::kPeak;
  // The first file starts the record from empty arrays, so a component that no file carries is
  // zero, not what an earlier load left.
  RowArrays record =
      peak ? RowArrays(firstFile,
                       {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle,
                        &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues},
                       &SampleTimes)
           : RowArrays(firstFile,
                       {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle});
  FileSpan span;
  LineReader lines(input.Text());
  const auto read = [&] {
    const SigicomHeader header = ReadHeader(lines);
    if (!header.recognised) return WrongFormat();
    if (firstFile) record.Begin(input.LineEnds());
    const TDateTime start = RecordStart(header);
    TSingleDynArray& samples = ComponentSamples(header.component);
    constexpr NumberFilter kSigicomNumber = DecimalComma(kFloatCharsOrZero);
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    const auto countFields = [](std::string_view fields) { return CountFields(fields); };
    std::string_view line;
    while (lines.ReadLine(line)) {
      if (IsBlankLine(line)) continue;
      if (unfinished.LeavesOut(lines, line, countFields, loaded.report)) break;
      FieldTokenizer tokens(line);
      const double seconds = tokens.NextDouble(kSigicomNumber);
      const float value = tokens.NextFloat(kSigicomNumber);
      if (++span.rows == 1) {
        span.first = seconds;
        TimeDelay = static_cast<float>(seconds);
      }
      span.last = seconds;
      if (firstFile) {
        std::array<float, 6> row{};  // X, Y, Z, then three frequencies of 0
        row[header.component] = value;
        record.Append(std::span(row).first(peak ? 6 : 3), start + seconds / 86400.0);
      } else if (span.rows <= NumberOfSamples && span.rows < static_cast<int>(samples.size())) {
        samples[span.rows] = value;
      }
    }
    return loaded;
  };
  bool timed = false;  // the rows' span gives an interval above 0
  const auto finish = [&] {
    if (firstFile) record.EnsureBegun();
    if (span.rows >= 2) {
      const double interval = (span.last - span.first) * 1000.0 / (span.rows - 1);
      timed = interval > 0;
      TimeIncrement = static_cast<float>(interval);
    }
    FinishLoad({.frequencies = peak, .sampleTimes = peak});
  };
  ReadResult result = ReadThenFinish(lines, read, finish);
  // The file that starts a wave record gives its interval; without one the record would take
  // the interval of whatever was loaded before.
  if (result.loaded && !peak && firstFile && !timed) {
    return ReadResult::Failed(LoadProblem::kDamaged, kNoSampleIntervalInRowsMessage);
  }
  return result;
}

}  // namespace

ReadResult ReadSigicomFile(const std::string& fileName, DataKind kind, bool firstFile) {
  return ParseInputFile(fileName, ReadSigicomText, kind, firstFile);
}

}  // namespace tembrix
