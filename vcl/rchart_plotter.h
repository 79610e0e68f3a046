// Turns chart items into QCustomPlot graphs, curves and items. Consecutive polylines with the
// same pen and rising x share one graph (a NaN gap between them), consecutive marks of one look
// share one scatter graph and consecutive texts of one look one text item, so thousands of short
// strokes and markers stay cheap to repaint.
#pragma once

#include <QPen>
#include <QString>

#include "vcl/rchart_items.h"

class QCustomPlot;
class QCPGraph;

namespace tembrix {

class RChartTexts;

class RChartPlotter {
 public:
  explicit RChartPlotter(QCustomPlot& plot) : plot_(plot) {}

  // Removes everything this plotter added.
  void Clear();
  // `fontFamily` is the family of text items.
  void Add(const TRChartItem& item, const QString& fontFamily);

 private:
  void AddPolyline(const TRChartItem& item);
  void AddCurve(const TRChartItem& item);
  void AddLine(const TRChartItem& item);
  void AddText(const TRChartItem& item, const QString& fontFamily);
  void AddMark(const TRChartItem& item);
  void AddRectangle(const TRChartItem& item);

  QCustomPlot& plot_;
  QCPGraph* openGraph_ = nullptr;  // the graph the next rising polyline may extend
  double openGraphLastKey_ = 0.0;
  QCPGraph* openMarks_ = nullptr;  // the scatter graph the next mark of the same look may join
  TColor openMarksColor_ = clBlack;
  int openMarksStyle_ = 0;
  RChartTexts* openTexts_ = nullptr;  // the item the next text of the same look may join
  TRChartItem openTextsLook_;
  QString openTextsFamily_;
};

QPen ItemPen(const TRChartItem& item);

}  // namespace tembrix
