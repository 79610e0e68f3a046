#include "vcl/text_line.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tembrix {
namespace {
// Fractions of a pixel by which the line and its font may differ without another font in it.
constexpr qreal kMetricsSlack = 0.01;
}  // namespace

TextLineBox MeasureTextLine(const QFont& font, const QPaintDevice* device, const QString& text) {
  // QFontMetrics and QTextLayout take a device only to read its resolution.
  auto* paintDevice = const_cast<QPaintDevice*>(device);
  const QFontMetrics metrics(font, paintDevice);
  TextLineBox box{metrics.horizontalAdvance(text), metrics.ascent(), metrics.height()};
  if (text.isEmpty()) return box;
  QTextLayout layout(text, font, paintDevice);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return box;
  // The line reaches above or below the font where a fallback font draws some of it.
  const QFontMetricsF exact(font, paintDevice);
  const auto beyond = [](qreal reached, qreal own) {
    return std::max(0, static_cast<int>(std::ceil(reached - own - kMetricsSlack)));
  };
  const int above = beyond(line.ascent(), exact.ascent());
  const int below = beyond(line.descent(), exact.descent());
  box.ascent += above;
  box.height += above + below;
  return box;
}

void DrawTextLine(QPainter& painter, const QPoint& topLeft, const QString& text) {
  const TextLineBox box = MeasureTextLine(painter.font(), painter.device(), text);
  painter.drawText(QPoint(topLeft.x(), topLeft.y() + box.ascent), text);
}

}  // namespace tembrix
