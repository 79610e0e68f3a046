// Where the header fields sit on the header panel for the width it has: at design width the rows
// of the window's design; narrower, a row wraps onto further lines and the panel grows, so that
// every field keeps a width its label fits in.
#pragma once

#include <vector>

namespace tembrix {

// Fields that stand side by side on one row at design width.
struct HeaderFieldRow {
  int count = 0;
  int designWidth = 0;
  // Below this the label or the text of a field could no longer be read.
  int minWidth = 0;
};

struct HeaderFieldPlace {
  int left = 0;
  int top = 0;
  int width = 0;
};

struct HeaderLayout {
  // The fields of every row in turn, row by row.
  std::vector<HeaderFieldPlace> fields;
  // The line of the save button and the check box, and the processing summary below it.
  int buttonTop = 0;
  int processingTop = 0;
  int panelHeight = 0;
};

HeaderLayout LayOutHeaderFields(int panelWidth, const std::vector<HeaderFieldRow>& rows);

}  // namespace tembrix
