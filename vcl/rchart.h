// A chart in scale coordinates on QCustomPlot, with the operations the program draws with:
//   ClearGraf; set DataColor, LineWidth, PenStyle, FillColor, TextFontStyle; add items with
//   MoveTo/DrawTo, Line, Text, MarkAt, Rectangle; ShowGraf draws what was added.
// Items() lists what was drawn, for tests. A polyline is kept as one item and drawn as one graph
// when its x values never decrease, so a million-sample trace repaints from an adaptive sample of
// about two points per pixel column.
//
// Layout: the plot area lies MarginLeft/Top/Right/Bottom pixels inside the control; the caption,
// in the control's Font, sits CaptionPosY pixels above the plot's top edge, right-aligned to its
// right end by default.
#pragma once

#include <qcustomplot.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"
#include "vcl/rchart_items.h"
#include "vcl/rchart_scale.h"

namespace tembrix {

class RChartPlotter;
class TPrinter;

enum class TMouseAction { maNone, maZoomDrag, maPan, maZoomWind, maZoomWindPos };
enum class TGridStyle { gsNone, gsDotLines };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// MarkAt symbols.
inline constexpr int kMarkDot = 0;
inline constexpr int kMarkCross = 1;
inline constexpr int kMarkPlus = 2;
inline constexpr int kMarkCircle = 3;
inline constexpr int kMarkSquare = 4;
inline constexpr int kMarkDiamond = 5;
inline constexpr int kMarkTriangle = 6;

// A caption wider than `width` pixels, shortened at its end: its start (what the chart shows)
// always stays in sight.
QString FittedCaption(const QFontMetrics& metrics, const QString& caption, int width);

class TRChart : public QCustomPlot, public TControl {
 public:
  explicit TRChart(QWidget* parent);
  ~TRChart() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TCaptionAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TCaptionAlignment alignment);
  int CaptionPosY() const { return captionPosY_; }
  void SetCaptionPosY(int pixels);

  TRScale& Scale1X() { return *scaleX_; }
  TRScale& Scale1Y() { return *scaleY_; }

  int MarginLeft() const { return margins_.left(); }
  int MarginTop() const { return margins_.top(); }
  int MarginRight() const { return margins_.right(); }
  int MarginBottom() const { return margins_.bottom(); }
  void SetMarginLeft(int pixels);
  void SetMarginTop(int pixels);
  void SetMarginRight(int pixels);
  void SetMarginBottom(int pixels);
  // The plot area in control pixels; a caption of two lines takes one line's height from its top.
  QRect PlotRect() const;
  // The caption as the chart shows it at its present width.
  QStringList CaptionLines();

  TGridStyle GridStyle() const { return gridStyle_; }
  void SetGridStyle(TGridStyle style);
  // The plot area's background.
  TColor ChartColor() const { return chartColor_; }
  void SetChartColor(TColor color);
  TMouseAction MouseAction() const { return mouseAction_; }
  void SetMouseAction(TMouseAction action);

  // Attributes of the items added next.
  TColor DataColor() const { return dataColor_; }
  void SetDataColor(TColor color) { dataColor_ = color; }
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int width) { lineWidth_ = width; }
  TPenStyle PenStyle() const { return penStyle_; }
  void SetPenStyle(TPenStyle style) { penStyle_ = style; }
  // Fill of rectangles; clNone fills with DataColor.
  TColor FillColor() const { return fillColor_; }
  void SetFillColor(TColor color) { fillColor_ = color; }
  const TFontStyles& TextFontStyle() const { return textFontStyle_; }
  void SetTextFontStyle(const TFontStyles& style) { textFontStyle_ = style; }

  // Removes every item (the plot empties at once) and puts the pen at (0, 0).
  void ClearGraf();
  void MoveTo(double x, double y);
  // A line from the pen to (x, y); consecutive calls with the same attributes extend one item.
  void DrawTo(double x, double y);
  // A line through every point in turn, for a whole trace at once: MoveTo the first point, then
  // DrawTo each of the others. The pen ends at the last point.
  void Polyline(std::vector<double> x, std::vector<double> y);
  // A line from the pen through samples.Values[First .. First + Count - 1], read where they lie
  // whenever the chart is drawn, so a trace of millions of samples is neither copied nor drawn
  // point by point: each repaint draws what the plot's pixel columns show of it. The array must
  // stay until the chart is cleared (what it no longer holds is not drawn). The pen ends at the
  // last sample.
  void Trace(const TRChartSamples& samples);
  void Line(double x1, double y1, double x2, double y2);
  // Text of `size` points centred on (x, y), on a clear background.
  void Text(double x, double y, int size, const std::string& text);
  void MarkAt(double x, double y, int markStyle);
  void Rectangle(double x1, double y1, double x2, double y2);
  // Draws the items added since the last ShowGraf or ClearGraf.
  void ShowGraf();
  const std::vector<TRChartItem>& Items() const { return items_; }

  // The chart's picture at its size, in its screen colours.
  QImage CopyToBitmap();
  void CopyToClipboard();
  // Draws the chart into the open print job of `printer` (the program's printer without it) with
  // its top left corner at printer pixel (x, y); each chart pixel becomes
  // scale x (printer pixels per inch) / (screen pixels per inch) printer pixels. Returns the
  // bottom right corner in x and y. Raises EPrinter when no job is open.
  void CopyToOpenPrinter(int& x, int& y, double scale, bool blackWhite);
  void CopyToOpenPrinter(TPrinter& printer, int& x, int& y, double scale, bool blackWhite);
  // The chart drawn `pixelScale` times its size at `topLeft`, as vectors and text into any
  // painter (a printer's, a PDF's); for blackWhite as a picture in grey shades.
  void CopyToPainter(QPainter& painter, const QPoint& topLeft, double pixelScale, bool blackWhite);

  // The scale coordinates of control pixel `pixel`.
  QPointF PixelToChart(const QPoint& pixel) const;

  // Mouse events in scale coordinates. OnMouseMoveInChart runs only over the plot area.
  std::function<void(QObject* Sender, TMouseButton Button, double X, double Y)> OnMouseDown;
  std::function<void(QObject* Sender, double X, double Y)> OnMouseMoveInChart;
  // The user's mouse, at control pixels.
  void UserMouseDown(TMouseButton button, const QPoint& pixel);
  void UserMouseMove(const QPoint& pixel, bool leftButtonHeld = false);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void draw(QCPPainter* painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TRScale;

  // A scale's look or range changed: draw again soon.
  void ScaleChanged();
  // Draws again once the event loop runs, unless a replot has run by then (a resize replots at
  // once) or the chart is out of sight, which is then drawn when shown: the first window would
  // otherwise draw its charts twice, and those of every hidden window, before it shows.
  void QueueReplot();
  // Returns whether the chart's caption had to be shortened to fit.
  bool DrawCaptions(QPainter& painter);
  void ApplyMargins();
  int CaptionRoom() const;
  TRChartItem NewItem(TRChartItemKind kind) const;
  bool ExtendsOpenPolyline() const;

  std::string caption_;
  TCaptionAlignment captionAlignment_ = TCaptionAlignment::taRightJustify;
  int captionPosY_ = 16;
  QMargins margins_{50, 15, 20, 35};
  TGridStyle gridStyle_ = TGridStyle::gsNone;
  TColor chartColor_ = clWhite;
  TMouseAction mouseAction_ = TMouseAction::maNone;

  TColor dataColor_ = clBlack;
  int lineWidth_ = 1;
  TPenStyle penStyle_ = TPenStyle::psSolid;
  TColor fillColor_ = clNone;
  TFontStyles textFontStyle_;

  std::vector<TRChartItem> items_;
  size_t shownItems_ = 0;
  bool redrawAll_ = false;
  QPointF pen_;
  bool polylineOpen_ = false;
  bool replotQueued_ = false;

  QPoint zoomDragStart_;
  QCPRange zoomDragX_, zoomDragY_;

  // Last: the scales and the plotter reach back into the chart while they are made.
  std::unique_ptr<TRScale> scaleX_;
  std::unique_ptr<TRScale> scaleY_;
  std::unique_ptr<RChartPlotter> plotter_;
};

}  // namespace tembrix
