// The file overview's table: its column captions in each mode, and the cells of one file's row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tembrix {

struct FileOverviewMode {
  bool dateTime = false;   // "date/time", else "dom.frequ."
  bool rmsMaxima = false;  // "RMS-max", else "max."
  bool maxTimes = false;   // "max.times"
};

// What a row shows of one loaded file; components X, Y, Z in that order.
struct FileOverviewValues {
  std::string headerDate;
  std::string headerTime;
  int numberOfSamples = 0;
  float timeIncrement = 0.0f;                   // ms
  std::array<double, 3> maxima{};               // peak values, or the RMS maxima with "RMS-max"
  std::array<double, 3> dominantFrequencies{};  // Hz
  std::array<double, 3> peakTimes{};            // s for wave data, a date-time for peak data
};

// The captions of every column: 9 or 11, and 15 or 14 with "max.times" ("date/time" leaves
// columns 10 to 12 without caption then).
std::vector<std::string> FileOverviewCaptions(const FileOverviewMode& mode);

// The row of file `name` (shown with its channel-group suffix): as many cells as there are
// captions. A file that did not load has no values: its row holds its name and empty cells.
std::vector<std::string> FileOverviewCells(const FileOverviewMode& mode, const std::string& name,
                                           const std::optional<FileOverviewValues>& values);
// Writes the cells of `values` into `cells`, a row made by FileOverviewCells with the same mode,
// leaving the name's cell as it is.
void FillFileOverviewCells(const FileOverviewMode& mode, const FileOverviewValues& values,
                           std::vector<std::string>& cells);

}  // namespace tembrix
