// What the readers of the text exports share around their parsing: the wrong-format message, the
// arrays a load grows row by row, the start and end texts of peak rows, and the frame that finishes
// the record whether the rows end or a conversion error stops them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_kind.h"
#include "data/load_result.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/text_file.h"

namespace tembrix {

// The error of a file in which none of the reader's header keys appears.
inline constexpr const char* kWrongFormatMessage = "wrong format chosen - please check";

// The value of a header line that begins with `key`: from the second character after the key on,
// without the blanks, tabs and NULs in front.
std::string ValueAfterKey(std::string_view line, std::string_view key);

// The arrays a load fills, one element per row. Rows are appended whole, so a row that fails to
// convert leaves no trace in any of them.
class RowArrays {
 public:
  // `values` in the order of a row's values; `times`, if given, takes each row's date-time.
  RowArrays(bool firstFile, std::initializer_list<TSingleDynArray*> values,
            TDoubleDynArray* times = nullptr);

  // The first file starts the rows from 0; a further file appends to the rows loaded so far.
  // The zero tail of an earlier finish is dropped. Room is reserved for `expectedRows` more and
  // the zero tail the finish will add, so a large load grows each array once.
  void Begin(size_t expectedRows);
  // Begins with no rows expected unless Begin has run: the state a load ends in when its header
  // already fails.
  void EnsureBegun();
  // Appends one row and counts it in NumberOfSamples.
  void Append(std::span<const float> values, double time = 0.0);

 private:
  bool firstFile_;
  std::vector<TSingleDynArray*> values_;
  TDoubleDynArray* times_;
  bool begun_ = false;
};

// The date and time of a peak row as its reader parses it, whole seconds.
struct RowTimeStamp {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The Start values: the date and time the record begins.
void SetStartStamp(int year, int month, int day, int hour, int minute, int second);
// Peak data: Start values, HeaderDate and HeaderTime from `row` (the load's first row).
void TakeStartFromRow(const RowTimeStamp& row);

// A peak row dated `row`: the first row of the load gives the start of the record.
void AppendDatedPeakRow(RowArrays& rows, std::span<const float> values, TDateTime time,
                        const RowTimeStamp& row);
// After such rows, the `last` one gives the end of the record, the row interval spans them, and
// the record with its frequencies and row times is finished.
void FinishDatedPeakRows(RowArrays& rows, const RowTimeStamp& last);
// Peak data with two rows or more: TimeIncrement := the span of SampleTimes over the rows minus
// one, in milliseconds. Fewer rows leave it as it is.
void SetRowIntervalFromSampleTimes();
// The date-time of a row; a date or time that does not exist raises EConvertError.
TDateTime RowDateTime(int year, int month, int day, int hour, int minute, int second);

// The error of a wave export whose header gives no sample interval.
inline constexpr const char* kNoSampleRateMessage =
    "no sampling rate in the file - please check format";

// The error of a wave export whose rows are too few, or too close in time, to give an interval.
inline constexpr const char* kNoSampleIntervalInRowsMessage =
    "no sampling interval in the file - at least two rows of different time are needed";

// The notice of a last line left out as a row still being written.
inline constexpr const char* kUnfinishedRowMessage =
    "the last line ends inside a row, as a file still being written does - it was left out";

// Tells a row still being written: a monitor appends rows to its log, which may be read between
// two writes. Such a row is the text's last line, without its line end, and holds fewer fields
// than the data row before it; its missing fields must not read as 0, nor its cut last field as
// a smaller number. A last line that is complete without its line end is a row: many exports end
// so. Only the last line is counted, so a large file costs nothing.
class UnfinishedRowCheck {
 public:
  // Called with each data row before it is read, `lines` having just handed it out; `countFields`
  // counts the fields of a row as the format splits it. True for a row still being written, which
  // the reader leaves out: the notice naming its line is then in `report`.
  template <typename CountFields>
  bool LeavesOut(const LineReader& lines, std::string_view row, CountFields&& countFields,
                 LoadReport& report) {
    const std::string_view before = previous_;
    previous_ = row;
    if (lines.LineEnded() || before.empty() || countFields(row) >= countFields(before)) {
      return false;
    }
    report.Add({LoadProblem::kNotice,
                kUnfinishedRowMessage,
                {},
                static_cast<int64_t>(lines.LineNumber())});
    return true;
  }

 private:
  std::string_view previous_;  // the row before, a view into the text
};

inline ReadResult WrongFormat() {
  return ReadResult::Failed(LoadProblem::kWrongFormat, kWrongFormatMessage);
}

// Runs `read`, which returns a failed result for a file it cannot load before its rows (another
// format, a header without what the rows need); nothing has changed then but the header values.
// Whether the rows end or an error stops them (a value that does not convert, memory that runs
// out), `finish` completes the record, so the rows before a failed one stay; the error is raised
// again afterwards, a conversion error naming the line of `lines` it stopped at.
template <typename Read, typename Finish>
ReadResult ReadThenFinish(const LineReader& lines, Read&& read, Finish&& finish) {
  ReadResult result;
  try {
    result = read();
    if (!result.loaded) return result;
  } catch (EConvertError& error) {
    error.SetLine(static_cast<int64_t>(lines.LineNumber()));
    finish();
    throw;
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return result;
}

}  // namespace tembrix
