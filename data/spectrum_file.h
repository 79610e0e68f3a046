// The program's text table of the spectra of one measurement: the header lines of the own
// time-series file, the frequency increment (line spectra only), the row count, the captions of
// the spectrum charts, the channel label and one row per frequency with the X, Y, Z (and Aux)
// values and the frequency. Lines end with CR LF. There is no reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tembrix {

// What the main window shows when the file is written.
struct SpectrumFileView {
  std::string originalFileName{};  // the file list's selected item; empty when none is selected
  bool channelGroupShown = false;  // "2. chan." is down: X, Y and Z hold channel group 2
  // Line spectra name their spacing in Hz; band spectra have none.
  std::optional<float> frequencyIncrement{};
  // The captions of the X, Y, Z and Aux spectrum charts; the Aux caption is written only for a
  // record with an Aux column.
  std::vector<std::string> chartCaptions{};
};

// The rows as they are written: one column of values per channel (X, Y, Z and, for a record with
// an Aux column, Aux), each as long as the frequency column.
struct SpectrumRows {
  std::vector<std::vector<double>> channels;
  std::vector<double> frequencies;
};

// Creates or replaces `fileName`; false when it cannot be written (the caller tells the user,
// WriteErrorMessage).
bool WriteSpectrumFile(const std::string& fileName, const SpectrumFileView& view,
                       const SpectrumRows& rows);

}  // namespace tembrix
