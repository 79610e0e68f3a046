#include "data/readers/dmt_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "data/readers/input_text.h"
#include "data/readers/text_load.h"
#include "data/readers/text_scanning.h"
#include "data/vibration_funct.h"
#include "vcl/core/ascii.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

// X, Y, Z peaks, then their frequencies.
using PeakRow = std::array<float, 6>;
using RowReader = PeakRow (*)(CsvTokenizer& fields);

float NextValue(CsvTokenizer& fields) { return ParseFloat(fields.Next(), kNumericCharsOrZero); }

PeakRow ReadPeakFields(CsvTokenizer& fields) {
  PeakRow row{};
  for (int i = 0; i < 3; ++i) row[i] = NextValue(fields);
  fields.Next();  // a text
  for (int i = 0; i < 3; ++i) row[i] = std::max(row[i], std::abs(NextValue(fields)));
  return row;
}

PeakRow ReadIntPeakValuesFields(CsvTokenizer& fields) {
  PeakRow row{};
  for (int i = 0; i < 3; ++i) {
    row[i] = NextValue(fields);
    row[i + 3] = NextValue(fields);
  }
  return row;
}

// yyyy?mm?dd?hh?mm?ss: the pieces stand at fixed places, whatever separates them.
struct RowStamp {
  explicit RowStamp(std::string_view field)
      : year(ParseDecimalField(Mid(field, 1, 4))),
        month(ParseDecimalField(Mid(field, 6, 2))),
        day(ParseDecimalField(Mid(field, 9, 2))),
        hour(ParseDecimalField(Mid(field, 12, 2))),
        minute(ParseDecimalField(Mid(field, 15, 2))),
        second(ParseDecimalField(Mid(field, 18, 2))) {}

  int32_t year, month, day, hour, minute, second;
};

ReadResult ReadDmtText(const InputText& input, bool firstFile, RowReader readFields) {
  RowArrays rows(firstFile,
                 {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle,
                  &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues},
                 &SampleTimes);
  LineReader lines(input.Text());
  RowTimeStamp last;  // the row read last, which ends the record
  const auto read = [&] {
    rows.Begin(input.LineEnds());
    const auto readRow = [&](std::string_view line) {
      // An empty quoted field is a value of 0, so the fields after it keep their place.
      CsvTokenizer fields(line);
      const RowStamp stamp(fields.Next());
      const TDateTime time =
          RowDateTime(stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second);
      const PeakRow values = readFields(fields);
      last = {stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second};
      AppendDatedPeakRow(rows, values, time, last);
    };
    bool anyRow = false;
    ReadResult loaded = ReadResult::Loaded();
    UnfinishedRowCheck unfinished;
    std::string_view line;
    std::string_view lastLine;
    while (lines.ReadLine(line)) {
      lastLine = line;
      if (!line.starts_with('"')) continue;
      if (unfinished.LeavesOut(lines, line, CountCsvFields, loaded.report)) break;
      readRow(line);
      anyRow = true;
    }
    // A file without rows (a header only, or nothing) ends like one whose last line is read as a
    // row: with the conversion error of that line, never as a record of no rows.
    if (!anyRow) readRow(lastLine);
    return loaded;
  };
  return ReadThenFinish(lines, read, [&] { FinishDatedPeakRows(rows, last); });
}

ReadResult ReadDmtFileWith(const std::string& fileName, bool firstFile, RowReader readFields) {
  return ParseInputFile(fileName, ReadDmtText, firstFile, readFields);
}

}  // namespace

bool IsDmtIntPeakValuesFile(const std::string& fileName) {
  const std::string_view name = std::string_view(fileName).substr(fileName.rfind('/') + 1);
  return EqualsIgnoringAsciiCase(name.substr(0, 13), "intpeakvalues");
}

ReadResult ReadDmtPeakFile(const std::string& fileName, bool firstFile) {
  return ReadDmtFileWith(fileName, firstFile, ReadPeakFields);
}

ReadResult ReadDmtIntPeakValuesFile(const std::string& fileName, bool firstFile) {
  return ReadDmtFileWith(fileName, firstFile, ReadIntPeakValuesFields);
}

}  // namespace tembrix
