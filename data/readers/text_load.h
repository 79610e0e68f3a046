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
#include "data/vibration_funct.h"

namespace tembrix {

// The error box for a file in which none of the reader's header keys appears.
void ShowWrongFormat();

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

// The Row values: the date and time of the row just read.
void SetRowStamp(int year, int month, int day, int hour, int minute, int second);
// The Start values: the date and time the record begins.
void SetStartStamp(int year, int month, int day, int hour, int minute, int second);
// Peak data: Start values, HeaderDate and HeaderTime from the Row values (the load's first row).
void TakeStartFromRow();

// Peak rows whose date and time the Row values hold as each row is read: the first row of the
// load gives the start of the record.
void AppendDatedPeakRow(RowArrays& rows, std::span<const float> values, TDateTime time);
// After such rows, the last one gives the end of the record, the row interval spans them, and
// the record with its frequencies and row times is finished.
void FinishDatedPeakRows(RowArrays& rows);
// Peak data with two rows or more: TimeIncrement := the span of SampleTimes over the rows minus
// one, in milliseconds. Fewer rows leave it as it is.
void SetRowIntervalFromSampleTimes();
// The date-time of a row; a date or time that does not exist raises EConvertError.
TDateTime RowDateTime(int year, int month, int day, int hour, int minute, int second);

// Runs `read`, which returns false for a file of another format (nothing has changed then).
// Whether the rows end or an error stops them (a value that does not convert, memory that runs
// out), `finish` completes the record, so the rows before a failed one stay; the error is raised
// again afterwards.
template <typename Read, typename Finish>
bool ReadThenFinish(Read&& read, Finish&& finish) {
  try {
    if (!read()) return false;
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return true;
}

}  // namespace tembrix
