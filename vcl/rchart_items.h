// What a chart has drawn, as a list that tests read: one item per drawing call, except that
// consecutive DrawTo calls extend one polyline item.
#pragma once

#include <string>
#include <vector>

#include "vcl/graphics.h"

namespace tembrix {

enum class TRChartItemKind {
  Polyline,   // MoveTo and the DrawTo calls after it: the points in X, Y
  Line,       // Line: from (X[0], Y[0]) to (X[1], Y[1])
  Text,       // Text: centred on (X[0], Y[0])
  Mark,       // MarkAt: a symbol at (X[0], Y[0])
  Rectangle,  // Rectangle: filled, corners (X[0], Y[0]) and (X[1], Y[1])
};

struct TRChartItem {
  TRChartItemKind Kind = TRChartItemKind::Line;
  std::vector<double> X;
  std::vector<double> Y;
  // The drawing attributes in force when the item was added.
  TColor Color = clBlack;
  int LineWidth = 1;
  TPenStyle PenStyle = TPenStyle::psSolid;
  TColor FillColor = clNone;  // clNone fills with Color
  // Text items.
  std::string Text;
  int TextSize = 8;  // points
  TFontStyles TextStyle;
  // Mark items.
  int MarkStyle = 0;
};

}  // namespace tembrix
