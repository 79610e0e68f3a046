// The VCL's alignment of child controls, as pure geometry: the window code and the tests use the
// same rule.
#pragma once

#include <QRect>
#include <vector>

namespace tembrix {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TAlignedControl {
  TAlign Align = TAlign::alNone;
  bool Visible = true;
  QRect Bounds;  // the control's current bounds; alTop keeps its height, alLeft its width ...
};

// New bounds of `controls` (in creation order) inside `client`: first every alTop control is
// stacked from the top, then alBottom from the bottom, alLeft from the left, alRight from the
// right, and alClient fills what remains. A hidden control takes no room and, like an alNone
// control, keeps its bounds. Sizes never fall below 0.
std::vector<QRect> AlignBounds(const QRect& client, const std::vector<TAlignedControl>& controls);

}  // namespace tembrix
