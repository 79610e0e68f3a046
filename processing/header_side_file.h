// The pure parts of the header fields: where a data file's header side file lives, how a header
// text becomes one line of it, and the one-line summary of the processing applied.
#pragma once

#include <string>
#include <string_view>

namespace tembrix {

// The data file's path with the extension of its file-name part replaced by ".par"; a name
// without an extension gets ".par" appended.
std::string HeaderSideFilePath(std::string dataFile);

// `text` with every line break (CR LF, LF or CR) written as one blank, so that a header text
// stays on its own line of the side file.
std::string OneLineText(std::string_view text);

// The wave-data processing a run applies, in the order it applies it: the caption of each step
// that is on, empty for a step that is off.
struct WaveProcessing {
  std::string calibration;
  std::string offset;
  std::string notch;
  int dimensionChange = 0;  // working dimension minus original (displacement 0 ... acceleration 2)
  std::string bandpass;
};

// The pieces of `processing` joined by " - "; the dimension change reads " differentiation ",
// " double differentiation ", " integration " or " double integration ".
std::string ProcessingLabelText(const WaveProcessing& processing);

}  // namespace tembrix
