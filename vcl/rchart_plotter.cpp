/*
 * Turns each chart item into QCustomPlot objects, keeping up to three open targets (a line graph,
 * a scatter graph of marks and a text item) that the next item of the same kind and look joins
 * instead of creating a new object. Add first drops every open target whose kind differs from the
 * incoming item, so only unbroken runs of one kind share an object. Clear removes all plottables
 * and items from the plot and forgets the open targets, which would otherwise point at deleted
 * objects.
 */
#include "vcl/rchart_plotter.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "vcl/rchart.h"
#include "vcl/rchart_texts.h"
#include "vcl/rchart_trace.h"

namespace tembrix {

namespace {
// Covers only what the item carries; AddText compares the font family separately because it comes
// in with Add.
bool SameTextLook(const TRChartItem& a, const TRChartItem& b) {
  return a.Text == b.Text && a.Color == b.Color && a.TextSize == b.TextSize &&
         a.TextStyle == b.TextStyle;
}

// Any style not listed here is drawn as a filled disc.
QCPScatterStyle::ScatterShape MarkShape(int markStyle) {
  switch (markStyle) {
    case kMarkCross:
      return QCPScatterStyle::ssCross;
    case kMarkPlus:
      return QCPScatterStyle::ssPlus;
    case kMarkCircle:
      return QCPScatterStyle::ssCircle;
    case kMarkSquare:
      return QCPScatterStyle::ssSquare;
    case kMarkDiamond:
      return QCPScatterStyle::ssDiamond;
    case kMarkTriangle:
      return QCPScatterStyle::ssTriangle;
    default:
      return QCPScatterStyle::ssDisc;
  }
}
}  // namespace

// A width of 0 or below is drawn one pixel wide.
QPen ItemPen(const TRChartItem& item) {
  return QPen(ToQColor(item.Color), std::max(1, item.LineWidth), ToQtPenStyle(item.PenStyle));
}

void RChartPlotter::Clear() {
  plot_.clearPlottables();
  plot_.clearItems();
  openGraph_ = nullptr;
  openMarks_ = nullptr;
  openTexts_ = nullptr;
}

void RChartPlotter::Add(const TRChartItem& item, const QString& fontFamily) {
  // For example, mark, text, mark gives two scatter graphs, because the text drops the open mark
  // graph.
  if (item.Kind != TRChartItemKind::Polyline) openGraph_ = nullptr;
  if (item.Kind != TRChartItemKind::Mark) openMarks_ = nullptr;
  if (item.Kind != TRChartItemKind::Text) openTexts_ = nullptr;
  switch (item.Kind) {
    case TRChartItemKind::Polyline:
      AddPolyline(item);
      break;
    case TRChartItemKind::Line:
      AddLine(item);
      break;
    case TRChartItemKind::Text:
      AddText(item, fontFamily);
      break;
    case TRChartItemKind::Mark:
      AddMark(item);
      break;
    case TRChartItemKind::Rectangle:
      AddRectangle(item);
      break;
    // The trace is created on the plot's x and y axes and left to the plot; no open target is
    // kept, so each trace stays separate.
    case TRChartItemKind::Trace:
      (new RChartTrace(plot_.xAxis, plot_.yAxis, item))->setPen(ItemPen(item));
      break;
  }
}

void RChartPlotter::AddPolyline(const TRChartItem& item) {
  // An empty stroke leaves the open graph as it is, so the next stroke may still extend it.
  if (item.X.empty()) return;
  // A graph keeps its data sorted by key and would reorder a stroke that goes back in x, so such a
  // stroke becomes a curve and ends the run.
  if (!std::is_sorted(item.X.begin(), item.X.end())) {
    openGraph_ = nullptr;
    AddCurve(item);
    return;
  }
  const QPen pen = ItemPen(item);
  QVector<QCPGraphData> points;
  points.reserve(static_cast<qsizetype>(item.X.size()) + 1);
  // The stroke extends the graph only with an equal pen and a start at or after the last key: with
  // a last key of 5.0, a stroke starting at 5.0 extends it, and one starting at 4.9 gets a new
  // graph.
  const bool extends =
      openGraph_ != nullptr && openGraph_->pen() == pen && openGraphLastKey_ <= item.X.front();
  if (extends) {
    // A NaN value breaks the graph's line between the two strokes.
    points.push_back(QCPGraphData(item.X.front(), std::numeric_limits<double>::quiet_NaN()));
  } else {
    openGraph_ = plot_.addGraph();
    openGraph_->setPen(pen);
    openGraph_->setAdaptiveSampling(true);
  }
  for (size_t i = 0; i < item.X.size(); ++i) points.push_back(QCPGraphData(item.X[i], item.Y[i]));
  // Passing "already sorted" holds because X rises and the NaN point's key is X.front(), which is
  // not below the graph's last key.
  openGraph_->data()->add(points, true);
  openGraphLastKey_ = item.X.back();
}

void RChartPlotter::AddCurve(const TRChartItem& item) {
  // The curve uses the index i as its parameter, so points are joined in the order given even when
  // x goes back.
  auto* curve = new QCPCurve(plot_.xAxis, plot_.yAxis);
  curve->setPen(ItemPen(item));
  QVector<QCPCurveData> points;
  points.reserve(static_cast<qsizetype>(item.X.size()));
  for (size_t i = 0; i < item.X.size(); ++i) {
    points.push_back(QCPCurveData(static_cast<double>(i), item.X[i], item.Y[i]));
  }
  curve->data()->set(points, true);
}

void RChartPlotter::AddLine(const TRChartItem& item) {
  auto* line = new QCPItemLine(&plot_);
  line->setPen(ItemPen(item));
  // Reads two points, so the item needs at least two entries in X and in Y.
  line->start->setCoords(item.X[0], item.Y[0]);
  line->end->setCoords(item.X[1], item.Y[1]);
}

void RChartPlotter::AddText(const TRChartItem& item, const QString& fontFamily) {
  // A new text item starts when none is open, the look differs or the family changed; otherwise
  // the point joins the open item.
  if (openTexts_ == nullptr || !SameTextLook(openTextsLook_, item) ||
      openTextsFamily_ != fontFamily) {
    QFont font(fontFamily);
    font.setPointSize(std::max(1, item.TextSize));
    font.setBold(item.TextStyle.Bold);
    font.setItalic(item.TextStyle.Italic);
    font.setUnderline(item.TextStyle.Underline);
    openTexts_ =
        new RChartTexts(&plot_, font, ToQColor(item.Color), QString::fromStdString(item.Text));
    openTextsLook_ = item;
    openTextsFamily_ = fontFamily;
  }
  openTexts_->Add(item.X[0], item.Y[0]);
}

void RChartPlotter::AddMark(const TRChartItem& item) {
  // Marks join the open scatter graph while colour and style match; the symbol size is fixed at 7.
  if (openMarks_ == nullptr || openMarksColor_ != item.Color || openMarksStyle_ != item.MarkStyle) {
    openMarks_ = plot_.addGraph();
    openMarks_->setLineStyle(QCPGraph::lsNone);
    const QColor color = ToQColor(item.Color);
    openMarks_->setScatterStyle(QCPScatterStyle(MarkShape(item.MarkStyle), color, color, 7));
    openMarksColor_ = item.Color;
    openMarksStyle_ = item.MarkStyle;
  }
  openMarks_->addData(item.X[0], item.Y[0]);
}

void RChartPlotter::AddRectangle(const TRChartItem& item) {
  auto* rect = new QCPItemRect(&plot_);
  rect->setPen(ItemPen(item));
  // With no fill colour set, the rectangle is filled in its pen colour.
  rect->setBrush(ToQColor(item.FillColor == clNone ? item.Color : item.FillColor));
  // The corners are ordered because y grows upward: (3, 1) and (1, 4) give top left (1, 4) and
  // bottom right (3, 1).
  rect->topLeft->setCoords(std::min(item.X[0], item.X[1]), std::max(item.Y[0], item.Y[1]));
  rect->bottomRight->setCoords(std::max(item.X[0], item.X[1]), std::min(item.Y[0], item.Y[1]));
}

}  // namespace tembrix
