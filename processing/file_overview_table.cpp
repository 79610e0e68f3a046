/*
 * Builds the file overview table as strings. The mode fixes how many columns there are and where
 * the date column k lies, and captions and cells use the same offsets from k. The captions are
 * made once for a mode. A row starts as the file's name followed by empty cells, and
 * FillFileOverviewCells writes a loaded file's values into it, so a file that failed to load keeps
 * its blank cells.
 */
#include "processing/file_overview_table.h"

#include "data/components.h"
#include "data/date_helpers.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Columns by their number counted from 1, with k the date column: 3 for "date/time", else 2.
constexpr int kDateTimeColumns = 9;
constexpr int kFrequencyColumns = 11;
constexpr int kTimeColumnsAfterDate = 10;  // the times take columns k + 10 to k + 12
constexpr int kPrecision = 10;
constexpr int kValueDecimals = 4;
constexpr int kDurationPrecision = 6;
constexpr int kDurationDecimals = 2;

int DateColumn(const FileOverviewMode& mode) { return mode.dateTime ? 3 : 2; }

// With max.times the three times end the row at k + 12, which gives 15 columns with date/time and
// 14 without. Otherwise date/time drops the three frequency columns, so a row has 9 columns
// against 11.
int ColumnCount(const FileOverviewMode& mode) {
  if (mode.maxTimes) return DateColumn(mode) + kTimeColumnsAfterDate + 2;
  return mode.dateTime ? kDateTimeColumns : kFrequencyColumns;
}

std::string Value(double value) {
  return FloatToStrF(value, TFloatFormat::ffFixed, kPrecision, kValueDecimals);
}

// A file without a recording date has no date stamp to write.
std::string DateTimeCell(const FileOverviewValues& values) {
  if (values.headerDate.empty()) return values.headerTime;
  return DateToFileStamp(values.headerDate) + "/" + values.headerTime;
}

}  // namespace

std::vector<std::string> FileOverviewCaptions(const FileOverviewMode& mode) {
  std::vector<std::string> captions(static_cast<size_t>(ColumnCount(mode)));
  const size_t k = static_cast<size_t>(DateColumn(mode)) - 1;  // 0-based date column
  captions[0] = "filename";
  if (mode.dateTime) captions[1] = "date/time";
  captions[k] = "date";
  captions[k + 1] = "time";
  captions[k + 2] = "duration [s]";
  captions[k + 3] = "samples";
  // From k + 4 on come three maxima, then three frequencies (only without date/time), then three
  // times; with both date/time and max.times, k + 7 to k + 9 keep empty captions.
  for (size_t c = 0; c < kXYZComponents.size(); ++c) {
    const std::string name(NamesOf(kXYZComponents[c]).lower);
    captions[k + 4 + c] = (mode.rmsMaxima ? "RMS " : "") + name + "-max";
    if (!mode.dateTime) captions[k + 7 + c] = name + "-frequ";
    if (mode.maxTimes) captions[k + 10 + c] = name + "-time";
  }
  return captions;
}

std::vector<std::string> FileOverviewCells(const FileOverviewMode& mode, const std::string& name,
                                           const std::optional<FileOverviewValues>& values) {
  std::vector<std::string> cells(static_cast<size_t>(ColumnCount(mode)));
  cells[0] = name;
  if (values) FillFileOverviewCells(mode, *values, cells);
  return cells;
}

void FillFileOverviewCells(const FileOverviewMode& mode, const FileOverviewValues& values,
                           std::vector<std::string>& cells) {
  const size_t k = static_cast<size_t>(DateColumn(mode)) - 1;
  if (mode.dateTime) cells[1] = DateTimeCell(values);
  cells[k] = values.headerDate;
  cells[k + 1] = values.headerTime;
  // The time increment is in ms, so 0.001 turns it into seconds, and n samples span n - 1
  // increments: 1001 samples at 2 ms give 1000 * 0.002 = 2.00 s.
  const double duration = (values.numberOfSamples - 1) * 0.001 * values.timeIncrement;
  cells[k + 2] =
      FloatToStrF(duration, TFloatFormat::ffFixed, kDurationPrecision, kDurationDecimals);
  cells[k + 3] = IntToStr(values.numberOfSamples);
  for (size_t c = 0; c < 3; ++c) {
    cells[k + 4 + c] = Value(values.maxima[c]);
    if (!mode.dateTime) cells[k + 7 + c] = Value(values.dominantFrequencies[c]);
    if (mode.maxTimes) cells[k + 10 + c] = Value(values.peakTimes[c]);
  }
}

}  // namespace tembrix
