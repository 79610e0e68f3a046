/*
 * Pure string helpers for header side files: the .par path, header text flattened to one line, and
 * the processing summary joined from the steps that are on.
 */
#include "processing/header_side_file.h"

#include "data/file_helpers.h"

namespace tembrix {
namespace {

// Only changes of ±1 and ±2 have a text; any other value, 0 included, gives an empty piece that
// the label skips.
const char* DimensionChangeText(int change) {
  switch (change) {
    case 2:
      return " double differentiation ";
    case 1:
      return " differentiation ";
    case -1:
      return " integration ";
    case -2:
      return " double integration ";
    default:
      return "";
  }
}

}  // namespace

std::string HeaderSideFilePath(std::string dataFile) {
  StripExtension(dataFile);
  return dataFile + ".par";
}

std::string OneLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR right before an LF is dropped, so CR LF becomes one blank rather than two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return line;
}

std::string ProcessingLabelText(const WaveProcessing& processing) {
  constexpr std::string_view kSeparator = " - ";
  std::string label;
  for (const std::string_view piece :
       {std::string_view(processing.calibration), std::string_view(processing.offset),
        std::string_view(processing.notch),
        std::string_view(DimensionChangeText(processing.dimensionChange)),
        std::string_view(processing.bandpass)}) {
    if (piece.empty()) continue;
    label += piece;
    label += kSeparator;
  }
  // Each piece adds the separator after it, so the last one is cut off; an empty label stays
  // empty.
  if (!label.empty()) label.resize(label.size() - kSeparator.size());
  return label;
}

}  // namespace tembrix
