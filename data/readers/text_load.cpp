/*
 * Shared steps of the text readers around their row parsing. RowArrays sizes its arrays once in
 * Begin; after that, Append pushes a whole row to each array and counts it in NumberOfSamples.
 * Each array keeps element 0 ahead of its rows, so row n sits at index n. The peak helpers take
 * the start stamp from the first appended row, the end texts from the last row, and TimeIncrement
 * from the spread of SampleTimes.
 */
#include "data/readers/text_load.h"

#include <algorithm>
#include <bit>

#include "data/date_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/text_scanning.h"
#include "data/text_helpers.h"
#include "vcl/core/date_time.h"

namespace tembrix {

// Mid counts from 1, so key.size() + 2 skips the key and the one character after it. For "Unit
// Name: A1" the value starts at the blank after the colon, which the trim removes, giving "A1".
std::string ValueAfterKey(std::string_view line, std::string_view key) {
  std::string value(Mid(line, key.size() + 2));
  TrimLeftBlanks(value);
  return value;
}

RowArrays::RowArrays(bool firstFile, std::initializer_list<TSingleDynArray*> values,
                     TDoubleDynArray* times)
    : firstFile_(firstFile), values_(values), times_(times) {}

void RowArrays::Begin(size_t expectedRows) {
  if (firstFile_) NumberOfSamples = 0;
  // A negative count is taken as no rows. Resizing to kept + 1 keeps element 0 and the kept rows,
  // and drops any tail after them.
  const size_t kept = static_cast<size_t>(std::max(NumberOfSamples, 0));
  // Past this many rows the arrays grow by doubling, which costs little more; a file of
  // countless blank lines then reserves no memory it will never fill.
  constexpr size_t kMostRowsReserved = size_t{1} << 24;
  // With 0 rows kept and 1000 expected, bit_ceil gives 1024 and the capacity is 1025. With no rows
  // expected, the capacity is 3.
  const size_t capacity =
      std::max<size_t>(2, std::bit_ceil(kept + std::min(expectedRows, kMostRowsReserved))) + 1;
  for (TSingleDynArray* values : values_) {
    values->resize(kept + 1);
    values->reserve(capacity);
  }
  if (times_) {
    times_->resize(kept + 1);
    times_->reserve(capacity);
  }
  begun_ = true;
}

void RowArrays::EnsureBegun() {
  if (!begun_) Begin(0);
}

void RowArrays::Append(std::span<const float> values, double time) {
  for (size_t i = 0; i < values_.size(); ++i) values_[i]->push_back(values[i]);
  if (times_) times_->push_back(time);
  ++NumberOfSamples;
}

void SetStartStamp(int year, int month, int day, int hour, int minute, int second) {
  StartYear = year;
  StartMonth = month;
  StartDay = day;
  StartHour = hour;
  StartMinute = minute;
  StartSecond = second;
}

void TakeStartFromRow(const RowTimeStamp& row) {
  SetStartStamp(row.year, row.month, row.day, row.hour, row.minute, row.second);
  HeaderTime = FormatTimeHMS(StartHour, StartMinute, StartSecond);
  HeaderDate = FormatDateDMY(StartYear, StartMonth, StartDay);
}

void AppendDatedPeakRow(RowArrays& rows, std::span<const float> values, TDateTime time,
                        const RowTimeStamp& row) {
  if (NumberOfSamples == 0) TakeStartFromRow(row);
  rows.Append(values, time);
}

void FinishDatedPeakRows(RowArrays& rows, const RowTimeStamp& last) {
  rows.EnsureBegun();
  if (NumberOfSamples > 0) {
    HeaderEndTime = FormatTimeHMS(last.hour, last.minute, last.second);
    HeaderEndDate = FormatDateDMY(last.year, last.month, last.day);
  }
  SetRowIntervalFromSampleTimes();
  FinishLoad({.frequencies = true, .sampleTimes = true});
}

void SetRowIntervalFromSampleTimes() {
  if (NumberOfSamples < 2) return;
  constexpr double kMillisecondsPerDay = 86400000.0;
  // Rows lie at 1..NumberOfSamples and SampleTimes are in days. Three rows spanning two seconds
  // give 2/86400 × 86400000 / 2 = 1000 ms.
  TimeIncrement = static_cast<float>((SampleTimes[NumberOfSamples] - SampleTimes[1]) *
                                     kMillisecondsPerDay / (NumberOfSamples - 1));
}

TDateTime RowDateTime(int year, int month, int day, int hour, int minute, int second) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

}  // namespace tembrix
