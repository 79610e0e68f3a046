// What a chart has drawn, as a list that tests read: one item per drawing call, except that
// consecutive DrawTo calls extend one polyline item.
#pragma once

#include <algorithm>
#include <cstdint>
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
  Trace,      // Trace: from the pen at (X[0], Y[0]) through the samples of Samples
};

// Samples at equal steps, read where they lie: Values[First .. First + Count - 1], sample i at
// x = (i - OriginIndex) * Dx + X0. Only what Values holds when it is read counts.
struct TRChartSamples {
  const std::vector<float>* Values = nullptr;
  int First = 1;
  int Count = 0;
  int OriginIndex = 0;
  double X0 = 0.0;
  double Dx = 0.0;

  int64_t Held() const {
    if (Values == nullptr || First < 0) return 0;
    const int64_t available = static_cast<int64_t>(Values->size()) - First;
    return std::clamp<int64_t>(Count, 0, std::max<int64_t>(available, 0));
  }
  double XOf(int64_t index) const { return static_cast<double>(index - OriginIndex) * Dx + X0; }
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
  // Trace items.
  TRChartSamples Samples;

  // The points of a polyline or a trace, in order.
  size_t PointCount() const { return X.size() + static_cast<size_t>(Samples.Held()); }
  double PointX(size_t i) const {
    return i < X.size() ? X[i] : Samples.XOf(Samples.First + static_cast<int64_t>(i - X.size()));
  }
  double PointY(size_t i) const {
    return i < Y.size() ? Y[i] : (*Samples.Values)[Samples.First + i - X.size()];
  }
};

}  // namespace tembrix
