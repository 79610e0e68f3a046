#include "vcl/rchart.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "vcl/caption_lines.h"
#include "vcl/clipboard.h"
#include "vcl/printer.h"
#include "vcl/rchart_plotter.h"
#include "vcl/text_line.h"

namespace tembrix {

namespace {
TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return TMouseButton::mbLeft;
  }
}

Qt::MouseButton QtButtonOf(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbRight:
      return Qt::RightButton;
    case TMouseButton::mbMiddle:
      return Qt::MiddleButton;
    case TMouseButton::mbLeft:
      break;
  }
  return Qt::LeftButton;
}

// Where `text`, `width` pixels wide, begins along the span from `left` to `right`.
int CaptionLeft(int width, TCaptionAlignment alignment, int left, int right) {
  int x = left;
  if (alignment == TCaptionAlignment::taRightJustify) x = right - width;
  if (alignment == TCaptionAlignment::taCenter) x = (left + right - width) / 2;
  return std::max(x, 0);
}
// QCustomPlot's top layer, where the selection rectangle is drawn.
constexpr const char* kOverlayLayer = "overlay";
}  // namespace

QString FittedCaption(const QFontMetrics& metrics, const QString& caption, int width) {
  return metrics.elidedText(caption, Qt::ElideRight, width);
}

TRChart::TRChart(QWidget* parent)
    : QCustomPlot(ChildParent(parent)),
      TControl(this),
      scaleX_(std::make_unique<TRScale>(*this, *xAxis)),
      scaleY_(std::make_unique<TRScale>(*this, *yAxis)),
      plotter_(std::make_unique<RChartPlotter>(*this)) {
  scaleY_->SetCaptionPosY(16);
  axisRect()->setAutoMargins(QCP::msNone);
  ApplyMargins();
  // The top and right axes only frame the plot area.
  for (QCPAxis* frame : {xAxis2, yAxis2}) {
    frame->setVisible(true);
    frame->setTicks(false);
    frame->setTickLabels(false);
  }
  SetGridStyle(TGridStyle::gsNone);
  SetChartColor(clWhite);
  setMouseTracking(true);
  // The overlay holds only the zoom window's frame. Drawn into the chart's one picture it costs
  // nothing until a zoom window is chosen; a picture of its own for every chart is a window's
  // worth of memory filled at every replot.
  layer(kOverlayLayer)->setMode(QCPLayer::lmLogical);
  setPlottingHint(QCP::phFastPolylines, true);
  // Tick labels are drawn as text: the plot's cache of label pictures costs a picture per label
  // at a window's first paint and cuts off the top of exponents ("10" with a raised "-5").
  setPlottingHint(QCP::phCacheLabels, false);
  setNoAntialiasingOnDrag(true);
  Font().OnChange = [this] {
    ApplyMargins();
    update();
  };
  connect(this, &QCustomPlot::afterReplot, this, [this] { replotQueued_ = false; });
  // QCustomPlot queues a replot of every plot it makes. A chart is drawn when its window first
  // lays it out and shows it; the queued one would draw every chart of the window a second time
  // before the window's first paint, and the hidden ones for nothing.
  QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
  mReplotQueued = false;
  connect(this, &QCustomPlot::mousePress, this, [this](QMouseEvent* event) {
    const QPointF at = PixelToChart(event->position().toPoint());
    RunUserEvent([&] {
      if (OnMouseDown) OnMouseDown(this, ButtonOf(event->button()), at.x(), at.y());
    });
  });
  connect(this, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    if (!PlotRect().contains(pixel)) return;
    const QPointF at = PixelToChart(pixel);
    RunUserEvent([&] {
      if (OnMouseMoveInChart) OnMouseMoveInChart(this, at.x(), at.y());
    });
  });
}

TRChart::~TRChart() = default;

void TRChart::SetCaption(const std::string& caption) {
  caption_ = caption;
  ApplyMargins();
  update();
}

void TRChart::SetCaptionAlignment(TCaptionAlignment alignment) {
  captionAlignment_ = alignment;
  update();
}

void TRChart::SetCaptionPosY(int pixels) {
  captionPosY_ = pixels;
  update();
}

void TRChart::SetMarginLeft(int pixels) {
  margins_.setLeft(pixels);
  ApplyMargins();
}

void TRChart::SetMarginTop(int pixels) {
  margins_.setTop(pixels);
  ApplyMargins();
}

void TRChart::SetMarginRight(int pixels) {
  margins_.setRight(pixels);
  ApplyMargins();
}

void TRChart::SetMarginBottom(int pixels) {
  margins_.setBottom(pixels);
  ApplyMargins();
}

QRect TRChart::PlotRect() const { return rect().marginsRemoved(axisRect()->margins()); }

int TRChart::CaptionRoom() const {
  // From the plot's end the caption is aligned to, to the chart's far edge.
  if (captionAlignment_ == TCaptionAlignment::taRightJustify) return width() - margins_.right();
  if (captionAlignment_ == TCaptionAlignment::taLeftJustify) return width() - margins_.left();
  return width();
}

QStringList TRChart::CaptionLines() {
  if (caption_.empty()) return {};
  return tembrix::CaptionLines(QFontMetrics(Font().ToQFont()), QString::fromStdString(caption_),
                               CaptionRoom(), 2);
}

void TRChart::SetGridStyle(TGridStyle style) {
  gridStyle_ = style;
  for (QCPAxis* axis : {xAxis, yAxis}) {
    axis->grid()->setVisible(style != TGridStyle::gsNone);
    axis->grid()->setPen(QPen(Qt::gray, 0, Qt::DotLine));
    axis->grid()->setSubGridVisible(false);
    axis->grid()->setZeroLinePen(Qt::NoPen);
  }
  ScaleChanged();
}

void TRChart::SetChartColor(TColor color) {
  chartColor_ = color;
  axisRect()->setBackground(QBrush(ToQColor(color)));
  ScaleChanged();
}

void TRChart::SetMouseAction(TMouseAction action) {
  mouseAction_ = action;
  setInteractions(action == TMouseAction::maPan ? QCP::Interactions(QCP::iRangeDrag)
                                                : QCP::Interactions());
  const bool zoomWindow =
      action == TMouseAction::maZoomWind || action == TMouseAction::maZoomWindPos;
  setSelectionRectMode(zoomWindow ? QCP::srmZoom : QCP::srmNone);
  // Dragging a zoom window redraws its frame alone, not the curves beneath it; the frame's
  // picture is made at the drag's first redraw.
  layer(kOverlayLayer)->setMode(zoomWindow ? QCPLayer::lmBuffered : QCPLayer::lmLogical);
}

void TRChart::ClearGraf() {
  items_.clear();
  shownItems_ = 0;
  redrawAll_ = false;
  polylineOpen_ = false;
  pen_ = QPointF(0, 0);
  plotter_->Clear();
  QueueReplot();
}

void TRChart::MoveTo(double x, double y) {
  pen_ = QPointF(x, y);
  polylineOpen_ = false;
}

void TRChart::DrawTo(double x, double y) {
  if (!ExtendsOpenPolyline()) {
    TRChartItem item = NewItem(TRChartItemKind::Polyline);
    item.X.push_back(pen_.x());
    item.Y.push_back(pen_.y());
    items_.push_back(std::move(item));
    polylineOpen_ = true;
  }
  // A polyline that was drawn already is drawn again as a whole by the next ShowGraf.
  if (items_.size() <= shownItems_) redrawAll_ = true;
  items_.back().X.push_back(x);
  items_.back().Y.push_back(y);
  pen_ = QPointF(x, y);
}

void TRChart::Polyline(std::vector<double> x, std::vector<double> y) {
  const size_t count = std::min(x.size(), y.size());
  if (count == 0) return;
  x.resize(count);
  y.resize(count);
  pen_ = QPointF(x.back(), y.back());
  TRChartItem item = NewItem(TRChartItemKind::Polyline);
  item.X = std::move(x);
  item.Y = std::move(y);
  items_.push_back(std::move(item));
  polylineOpen_ = true;
}

void TRChart::Trace(const TRChartSamples& samples) {
  TRChartItem item = NewItem(TRChartItemKind::Trace);
  item.X = {pen_.x()};
  item.Y = {pen_.y()};
  item.Samples = samples;
  const size_t count = item.PointCount();
  pen_ = QPointF(item.PointX(count - 1), item.PointY(count - 1));
  items_.push_back(std::move(item));
  polylineOpen_ = false;
}

void TRChart::Line(double x1, double y1, double x2, double y2) {
  TRChartItem item = NewItem(TRChartItemKind::Line);
  item.X = {x1, x2};
  item.Y = {y1, y2};
  items_.push_back(std::move(item));
  polylineOpen_ = false;
}

void TRChart::Text(double x, double y, int size, const std::string& text) {
  TRChartItem item = NewItem(TRChartItemKind::Text);
  item.X = {x};
  item.Y = {y};
  item.TextSize = size;
  item.Text = text;
  items_.push_back(std::move(item));
  polylineOpen_ = false;
}

void TRChart::MarkAt(double x, double y, int markStyle) {
  TRChartItem item = NewItem(TRChartItemKind::Mark);
  item.X = {x};
  item.Y = {y};
  item.MarkStyle = markStyle;
  items_.push_back(std::move(item));
  polylineOpen_ = false;
}

void TRChart::Rectangle(double x1, double y1, double x2, double y2) {
  TRChartItem item = NewItem(TRChartItemKind::Rectangle);
  item.X = {x1, x2};
  item.Y = {y1, y2};
  items_.push_back(std::move(item));
  polylineOpen_ = false;
}

void TRChart::ShowGraf() {
  if (redrawAll_) {
    plotter_->Clear();
    shownItems_ = 0;
    redrawAll_ = false;
  }
  const QString family = QString::fromStdString(Font().Name());
  for (; shownItems_ < items_.size(); ++shownItems_) plotter_->Add(items_[shownItems_], family);
  QueueReplot();
}

QImage TRChart::CopyToBitmap() {
  if (width() <= 0 || height() <= 0) return QImage();
  return toPixmap(width(), height()).toImage();
}

void TRChart::CopyToClipboard() { SetClipboardImage(CopyToBitmap()); }

void TRChart::CopyToOpenPrinter(int& x, int& y, double scale, bool blackWhite) {
  CopyToOpenPrinter(Printer(), x, y, scale, blackWhite);
}

void TRChart::CopyToOpenPrinter(TPrinter& printer, int& x, int& y, double scale, bool blackWhite) {
  const double pixelScale =
      scale * printer.DeviceCaps(TDeviceCap::LOGPIXELSX) / std::max(1, logicalDpiX());
  CopyToPainter(printer.Painter(), QPoint(x, y), pixelScale, blackWhite);
  x += static_cast<int>(std::lround(width() * pixelScale));
  y += static_cast<int>(std::lround(height() * pixelScale));
}

void TRChart::CopyToPainter(QPainter& painter, const QPoint& topLeft, double pixelScale,
                            bool blackWhite) {
  if (width() <= 0 || height() <= 0 || !(pixelScale > 0)) return;
  if (blackWhite) {
    painter.drawImage(topLeft, toPixmap(width(), height(), pixelScale)
                                   .toImage()
                                   .convertToFormat(QImage::Format_Grayscale8));
    return;
  }
  // Recorded as drawing commands, so that a PDF keeps lines as lines and texts as text.
  QPicture picture;
  {
    QCPPainter recorder(&picture);
    toPainter(&recorder, width(), height());
  }
  // A picture replays at the resolution of the device it is drawn on: only the rest of the scale
  // is the painter's.
  const double replay =
      pixelScale * picture.logicalDpiX() / std::max(1, painter.device()->logicalDpiX());
  painter.save();
  painter.translate(topLeft);
  painter.scale(replay, replay);
  painter.drawPicture(0, 0, picture);
  painter.restore();
}

QPointF TRChart::PixelToChart(const QPoint& pixel) const {
  // The axes map pixels only after a layout; the plot area is known from the margins already.
  const QRect plot = PlotRect();
  const QCPRange xRange = xAxis->range();
  const QCPRange yRange = yAxis->range();
  auto along = [](const QCPRange& range, bool logarithmic, double fraction) {
    if (logarithmic && range.lower > 0 && range.upper > 0) {
      return range.lower * std::pow(range.upper / range.lower, fraction);
    }
    return range.lower + (range.upper - range.lower) * fraction;
  };
  const double fx = plot.width() > 0 ? double(pixel.x() - plot.left()) / plot.width() : 0.0;
  const double fy = plot.height() > 0 ? double(plot.bottom() + 1 - pixel.y()) / plot.height() : 0.0;
  return QPointF(along(xRange, scaleX_->Logarithmic(), fx),
                 along(yRange, scaleY_->Logarithmic(), fy));
}

void TRChart::UserMouseDown(TMouseButton button, const QPoint& pixel) {
  if (!UserCanReach()) return;
  QMouseEvent event(QEvent::MouseButtonPress, pixel, mapToGlobal(pixel), QtButtonOf(button),
                    QtButtonOf(button), Qt::NoModifier);
  mousePressEvent(&event);
  QMouseEvent release(QEvent::MouseButtonRelease, pixel, mapToGlobal(pixel), QtButtonOf(button),
                      Qt::NoButton, Qt::NoModifier);
  mouseReleaseEvent(&release);
}

void TRChart::UserMouseMove(const QPoint& pixel, bool leftButtonHeld) {
  if (!UserCanReach()) return;
  const Qt::MouseButtons held = leftButtonHeld ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(QEvent::MouseMove, pixel, mapToGlobal(pixel), Qt::NoButton, held,
                    Qt::NoModifier);
  mouseMoveEvent(&event);
}

void TRChart::paintEvent(QPaintEvent* event) {
  QCustomPlot::paintEvent(event);
  QPainter painter(this);
  // A shortened caption keeps every value within reach of the mouse.
  const bool shortened = DrawCaptions(painter);
  setToolTip(shortened ? QString::fromStdString(caption_) : QString());
}

void TRChart::draw(QCPPainter* painter) {
  QCustomPlot::draw(painter);
  DrawCaptions(*painter);
}

void TRChart::mousePressEvent(QMouseEvent* event) {
  if (mouseAction_ == TMouseAction::maZoomDrag && event->button() == Qt::LeftButton) {
    zoomDragStart_ = event->position().toPoint();
    zoomDragX_ = xAxis->range();
    zoomDragY_ = yAxis->range();
  }
  QCustomPlot::mousePressEvent(event);
}

void TRChart::mouseMoveEvent(QMouseEvent* event) {
  if (mouseAction_ == TMouseAction::maZoomDrag && (event->buttons() & Qt::LeftButton)) {
    // Dragging up zooms in around the point pressed, dragging down zooms out.
    const double factor = std::exp((event->position().y() - zoomDragStart_.y()) * 0.01);
    const QPointF centre = PixelToChart(zoomDragStart_);
    xAxis->setRange(zoomDragX_);
    yAxis->setRange(zoomDragY_);
    xAxis->scaleRange(factor, centre.x());
    yAxis->scaleRange(factor, centre.y());
    QueueReplot();
  }
  QCustomPlot::mouseMoveEvent(event);
}

void TRChart::resizeEvent(QResizeEvent* event) {
  ApplyMargins();
  QCustomPlot::resizeEvent(event);
}

void TRChart::ScaleChanged() { QueueReplot(); }

void TRChart::QueueReplot() {
  if (replotQueued_) return;
  replotQueued_ = true;
  // A chart out of sight draws when it is shown: the windows create many that the user may
  // never open.
  QTimer::singleShot(0, this, [this] {
    if (replotQueued_ && isVisible()) replot();
  });
}

void TRChart::showEvent(QShowEvent* event) {
  QCustomPlot::showEvent(event);
  if (replotQueued_) replot();
}

bool TRChart::DrawCaptions(QPainter& painter) {
  const QRect plot = PlotRect();
  bool shortened = false;
  painter.save();
  // Each text with the top of its box at `top`, in the fonts that draw it.
  auto drawText = [&painter](const TFont& font, const QString& text, TCaptionAlignment alignment,
                             int left, int right, int top) {
    painter.setFont(font.ToQFont());
    painter.setPen(font.QtColor());
    const TextLineBox box = MeasureTextLine(painter.font(), painter.device(), text);
    DrawTextLine(painter, QPoint(CaptionLeft(box.width, alignment, left, right), top), text);
    return box.height;
  };
  if (!caption_.empty()) {
    const QFontMetrics metrics(Font().ToQFont(), painter.device());
    const QString caption = QString::fromStdString(caption_);
    const QStringList lines = tembrix::CaptionLines(metrics, caption, CaptionRoom(), 2);
    shortened = lines.back().endsWith(QChar(0x2026));
    // The first line where a one-line caption stands; the plot gave way for the lines below it.
    int top = margins_.top() - captionPosY_;
    for (const QString& line : lines) {
      // A value wider than the whole room still keeps its start in sight.
      const QString text = FittedCaption(metrics, line, CaptionRoom());
      shortened = shortened || text != line;
      top += drawText(Font(), text, captionAlignment_, plot.left(), plot.right() + 1, top);
    }
  }
  if (!scaleX_->Caption().empty()) {
    drawText(scaleX_->Font(), QString::fromStdString(scaleX_->Caption()),
             scaleX_->CaptionAlignment(), plot.left(), plot.right() + 1,
             plot.bottom() + 1 + scaleX_->CaptionPosY());
  }
  if (!scaleY_->Caption().empty()) {
    // The vertical scale's caption stands above the scale, along the control's left part.
    drawText(scaleY_->Font(), QString::fromStdString(scaleY_->Caption()),
             scaleY_->CaptionAlignment(), 2, plot.left() + plot.width() / 2,
             plot.top() - scaleY_->CaptionPosY());
  }
  painter.restore();
  return shortened;
}

void TRChart::ApplyMargins() {
  const int lines = static_cast<int>(std::max<qsizetype>(1, CaptionLines().size()));
  const int extra = (lines - 1) * QFontMetrics(Font().ToQFont()).height();
  axisRect()->setMargins(margins_ + QMargins(0, extra, 0, 0));
  ScaleChanged();
}

TRChartItem TRChart::NewItem(TRChartItemKind kind) const {
  TRChartItem item;
  item.Kind = kind;
  item.Color = dataColor_;
  item.LineWidth = lineWidth_;
  item.PenStyle = penStyle_;
  item.FillColor = fillColor_;
  item.TextStyle = textFontStyle_;
  return item;
}

bool TRChart::ExtendsOpenPolyline() const {
  if (!polylineOpen_ || items_.empty()) return false;
  const TRChartItem& last = items_.back();
  return last.Kind == TRChartItemKind::Polyline && last.Color == dataColor_ &&
         last.LineWidth == lineWidth_ && last.PenStyle == penStyle_;
}

}  // namespace tembrix
