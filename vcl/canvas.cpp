/*
 * Implements the canvas operations by sending each drawing step through Paint. Paint uses the open
 * painter when one is set, saving and restoring its state; otherwise it opens a short-lived
 * painter on the device, and afterwards it calls OnChange. With neither target, nothing is drawn
 * and OnChange does not run. Lines leave out their end point through WithoutEndPoint, and text is
 * measured on the device it draws to.
 */
#include "vcl/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "vcl/text_line.h"

namespace tembrix {

TCanvas::TCanvas() { font_.SetColor(clBlack); }

void TCanvas::Paint(const std::function<void(QPainter&)>& operation) {
  if (painter_ != nullptr) {
    // Saving and restoring keeps one operation's pen and font from carrying into the next on a
    // long-lived page painter.
    painter_->save();
    operation(*painter_);
    painter_->restore();
  } else if (device_ != nullptr) {
    QPainter painter(device_);
    operation(painter);
  } else {
    return;
  }
  if (OnChange) OnChange();
}

namespace {

// The line from `from` towards `to` without its end point, which belongs to the next line; empty
// (nullopt) when the two are the same pixel.
std::optional<QLine> WithoutEndPoint(QPoint from, QPoint to) {
  // The step count is the length of the longer axis, and the last kept point is one step short.
  // For example, from (0,0) to (10,4) there are 10 steps, and the line ends at (9, lround(3.6)=4).
  const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  if (steps == 0) return std::nullopt;
  const QPoint last(
      from.x() + static_cast<int>(std::lround((to.x() - from.x()) * (steps - 1.0) / steps)),
      from.y() + static_cast<int>(std::lround((to.y() - from.y()) * (steps - 1.0) / steps)));
  return QLine(from, last);
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  const QPoint from = penPos_;
  // The pen moves to the target even when nothing is drawn.
  penPos_ = QPoint(x, y);
  const std::optional<QLine> line = WithoutEndPoint(from, penPos_);
  if (!line) return;
  Paint([&](QPainter& painter) {
    // Widths below 1 are drawn as 1.
    painter.setPen(QPen(ToQColor(pen_.Color), std::max(1, pen_.Width), ToQtPenStyle(pen_.Style)));
    painter.drawLine(*line);
  });
}

void TCanvas::Lines(const std::vector<QLine>& lines) {
  if (lines.empty()) return;
  penPos_ = lines.back().p2();
  std::vector<QLine> drawn;
  drawn.reserve(lines.size());
  for (const QLine& line : lines) {
    // Zero-length lines are dropped from the drawing, but the pen already stands at the last
    // line's end.
    if (const std::optional<QLine> shortened = WithoutEndPoint(line.p1(), line.p2())) {
      drawn.push_back(*shortened);
    }
  }
  Paint([&](QPainter& painter) {
    painter.setPen(QPen(ToQColor(pen_.Color), std::max(1, pen_.Width), ToQtPenStyle(pen_.Style)));
    painter.drawLines(drawn.data(), static_cast<int>(drawn.size()));
  });
}

void TCanvas::FillRect(const QRect& rect) {
  // A clear brush paints nothing and skips OnChange.
  if (brush_.Style == TBrushStyle::bsClear) return;
  Paint([&](QPainter& painter) { painter.fillRect(rect, ToQColor(brush_.Color)); });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString value = QString::fromStdString(text);
  Paint([&](QPainter& painter) {
    painter.setFont(font_.ToQFont());
    const TextLineBox line = MeasureTextLine(painter.font(), painter.device(), value);
    if (brush_.Style == TBrushStyle::bsSolid) {
      // The background box is the measured line's width and height, so the brush covers exactly
      // the text.
      painter.fillRect(QRect(x, y, line.width, line.height), ToQColor(brush_.Color));
    }
    painter.setPen(font_.QtColor());
    DrawTextLine(painter, QPoint(x, y), value);
  });
  // The pen advances by the text's width even when no surface took the painting.
  penPos_ = QPoint(x + TextWidth(text), y);
}

QPaintDevice* TCanvas::MeasuringDevice() const {
  // The open painter's device comes first, so measures match the page being printed.
  return painter_ != nullptr ? painter_->device() : device_;
}

int TCanvas::TextWidth(const std::string& text) const {
  // The advance already counts the fallback fonts' characters.
  return QFontMetrics(font_.ToQFont(), MeasuringDevice())
      .horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text) const {
  return MeasureTextLine(font_.ToQFont(), MeasuringDevice(), QString::fromStdString(text)).height;
}

void TCanvas::Draw(int x, int y, const QImage& image) {
  Paint([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& image) {
  Paint([&](QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image);
  });
}

void TCanvas::CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect) {
  Paint([&](QPainter& painter) { painter.drawImage(destRect, source, sourceRect); });
}

QImage NewBitmap(int width, int height, TColor color) {
  // Negative sizes become 0, which gives an empty image.
  QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  image.fill(ToQColor(color));
  return image;
}

}  // namespace tembrix
