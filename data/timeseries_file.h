// The program's own text file for one measurement: 21 labelled header lines, then one row per
// sample with X, Y, Z (the row's date and time for peak data, and the Aux value when the record
// has an Aux column). Lines end with CR LF.
#pragma once

#include <string>
#include <string_view>

#include "data/load_result.h"
#include "vcl/core/text_file.h"

namespace tembrix {

// What the main window shows when the file is written.
struct TimeSeriesView {
  std::string originalFileName{};  // the file list's selected item; empty when none is selected
  bool channelGroupShown = false;  // "2. chan." is down: X, Y and Z hold channel group 2
  bool peakData = false;           // the data kind is peak data
};

// Creates or replaces `fileName`; false when it cannot be written (the caller tells the user,
// WriteErrorMessage).
bool WriteTimeSeriesFile(const std::string& fileName, const TimeSeriesView& view);

// Reads `fileName` into the current measurement and finishes the load (padding, zero tail, start
// time); `peakData` rows carry a date and time after Z. The channel label line decides whether
// rows hold an Aux column, and the record loads as 4 channels then, else as 3.
// - A file that cannot be opened fails with "error during assigning file <name>", changing
//   nothing.
// - A file that ends within its 21 header lines fails and leaves an empty record; a time
//   increment, time delay or sample count that is no number raises EConvertError naming its line
//   after leaving an empty record.
// - A sample count that is negative or beyond the file's rows, and rows that are no numbers, are
//   errors of a load that goes on: the rows the file holds are kept (rows that are no numbers as
//   0).
ReadResult ReadTimeSeriesFile(const std::string& fileName, bool peakData);

// Shared with the spectrum file, which starts with the same lines.
// `text` preceded by blanks to `width` characters; a longer text stays whole.
std::string RightAligned(std::string_view text, int width);
// "label" right-aligned so that it fills 20 characters, followed by `value`.
std::string LabelledLine(std::string_view label, std::string_view value);
// Lines 1 to 14: original file name, date, time, client, location, company, observer, device
// name, device serial number and the five notes.
void WriteMeasurementHeaderLines(TextFileWriter& writer, const std::string& originalFileName);
// "channels 1-3: ", "channels 1-4: ", "channels 3-6: " or "channels 4-8: ".
std::string ChannelLabel(bool channelGroupShown);
// The value columns' captions X, Y, Z (and Aux with an Aux column), "X2" ... with the channel
// group shown, each right-aligned in `width`.
std::string ChannelCaptions(bool channelGroupShown, int width);

}  // namespace tembrix
