#include "processing/header_layout.h"

#include <algorithm>

namespace tembrix {
namespace {

constexpr int kEdgeMargin = 8;
constexpr int kFieldGap = 6;
// A field's edit top; its label stands above it.
constexpr int kFirstFieldTop = 16;
constexpr int kLinePitch = 38;
// Measured from the top of the last line of fields.
constexpr int kButtonOffset = 26;
constexpr int kProcessingOffset = 52;
constexpr int kPanelOffset = 71;

}  // namespace

HeaderLayout LayOutHeaderFields(int panelWidth, const std::vector<HeaderFieldRow>& rows) {
  HeaderLayout layout;
  const int room = std::max(0, panelWidth - 2 * kEdgeMargin);
  int top = kFirstFieldTop;
  int lastLineTop = top;
  for (const HeaderFieldRow& row : rows) {
    if (row.count <= 0) continue;
    const int fitting = std::clamp((room + kFieldGap) / (row.minWidth + kFieldGap), 1, row.count);
    // Lines as even as the count allows: 8 fields that need two lines stand 4 and 4.
    const int lines = (row.count + fitting - 1) / fitting;
    const int perLine = (row.count + lines - 1) / lines;
    const int width = std::clamp((room - (perLine - 1) * kFieldGap) / perLine, 0, row.designWidth);
    for (int i = 0; i < row.count; ++i) {
      const int line = i / perLine;
      const int column = i % perLine;
      lastLineTop = top + line * kLinePitch;
      layout.fields.push_back({kEdgeMargin + column * (width + kFieldGap), lastLineTop, width});
    }
    top = lastLineTop + kLinePitch;
  }
  layout.buttonTop = lastLineTop + kButtonOffset;
  layout.processingTop = lastLineTop + kProcessingOffset;
  layout.panelHeight = lastLineTop + kPanelOffset;
  return layout;
}

}  // namespace tembrix
