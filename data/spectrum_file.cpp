/*
 * Writes the spectrum text table. WriteSpectrumFile puts out the measurement header lines it
 * shares with the time-series writer, the optional increment, the row count, the "::" marker, the
 * chart captions, the channel label and a caption line. WriteRows then formats one fixed-width
 * line per frequency. Whether an Aux column is written follows the global NumberOfChannels, not
 * the length of rows.channels.
 */
#include "data/spectrum_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/components.h"
#include "data/timeseries_file.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kNumberWidth = 10;
constexpr int kIncrementDecimals = 5;
constexpr int kColumnWidth = 20;
constexpr int kColumnDecimals = 10;
// X, Y, Z, Aux and the frequency.
constexpr size_t kMostColumns = 5;

// Each row is built in one stack buffer and written as one line. The buffer has room for
// kMostColumns columns; the one caller here passes 3 or 4 channels, so with the frequency at most
// five columns are appended.
void WriteRows(TextFileWriter& writer, const SpectrumRows& rows, size_t channelCount) {
  constexpr size_t kRowSize = kMostColumns * (kColumnWidth + kFixedWidthReserve);
  std::array<char, kRowSize> row;
  for (size_t i = 0; i < rows.frequencies.size(); ++i) {
    char* out = row.data();
    for (size_t channel = 0; channel < channelCount; ++channel) {
      // A channel the caller has no values for is written as zeros, so every row stays whole.
      const double value = channel < rows.channels.size() && i < rows.channels[channel].size()
                               ? rows.channels[channel][i]
                               : 0.0;
      out += AppendFixedWidth(out, value, kColumnWidth, kColumnDecimals);
    }
    out += AppendFixedWidth(out, rows.frequencies[i], kColumnWidth, kColumnDecimals);
    writer.WriteLine(std::string_view(row.data(), out - row.data()));
  }
}

}  // namespace

bool WriteSpectrumFile(const std::string& fileName, const SpectrumFileView& view,
                       const SpectrumRows& rows) {
  const bool aux = HasAuxChannel(NumberOfChannels);
  const size_t channelCount = aux ? 4 : 3;
  TextFileWriter writer;
  if (writer.Open(fileName)) {
    WriteMeasurementHeaderLines(writer, view.originalFileName);
    if (view.frequencyIncrement) {
      writer.WriteLine(LabelledLine(
          "frequency increment: ",
          FormatFixedWidth(*view.frequencyIncrement, kNumberWidth, kIncrementDecimals)));
    }
    writer.WriteLine(LabelledLine(
        "number of points: ",
        RightAligned(IntToStr(static_cast<int64_t>(rows.frequencies.size())), kNumberWidth)));
    writer.WriteLine("::");
    // Captions beyond the written channels are dropped, and fewer captions than channels write
    // only those there are, so the caption lines can fall short of the column count.
    const size_t captionCount = std::min<size_t>(aux ? 4 : 3, view.chartCaptions.size());
    for (size_t chart = 0; chart < captionCount; ++chart) {
      writer.WriteLine(view.chartCaptions[chart]);
    }
    writer.WriteLine(ChannelLabel(view.channelGroupShown));
    writer.WriteLine(ChannelCaptions(view.channelGroupShown, kColumnWidth) +
                     RightAligned("frequency", kColumnWidth));
    WriteRows(writer, rows, channelCount);
    // Returns true only when closing succeeds as well; a write that fails only on closing still
    // returns false.
    if (writer.Close()) return true;
  }
  return false;
}

}  // namespace tembrix
