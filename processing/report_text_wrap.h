// A text broken into lines that each fit a room, measured in a surface's current font: between
// words where it can be, inside a word only where the word alone is wider than the room. Nothing
// of the text is left out.
#pragma once

#include <string>
#include <vector>

#include "processing/report_surface.h"

namespace tembrix {

// At least one line; `text` itself when it fits.
std::vector<std::string> WrapText(ReportSurface& surface, const std::string& text, int width);

// The width of the widest blank-separated word of `text`.
int WidestWord(ReportSurface& surface, const std::string& text);

}  // namespace tembrix
