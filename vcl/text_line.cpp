#include "vcl/text_line.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tembrix {
namespace {
// Fractions of a pixel by which the line and its font may differ without another font in it.
constexpr qreal kMetricsSlack = 0.01;

// Whether `font` itself draws every printable ASCII character: nearly every page font does,
// and a text of such characters then needs no other font laid out. Asked once per font.
bool DrawsAscii(const QFont& font) {
  static std::unordered_map<QString, bool> known;
  const auto [entry, added] = known.try_emplace(font.key(), true);
  if (added) {
    const QRawFont raw = QRawFont::fromFont(font);
    for (char32_t c = 0x20; c < 0x7F && entry->second; ++c) {
      entry->second = raw.supportsCharacter(c);
    }
  }
  return entry->second;
}

bool AsciiText(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
}  // namespace

TextLineBox MeasureTextLine(const QFont& font, const QPaintDevice* device, const QString& text) {
  // QFontMetrics and QTextLayout take a device only to read its resolution.
  auto* paintDevice = const_cast<QPaintDevice*>(device);
  const QFontMetrics metrics(font, paintDevice);
  TextLineBox box{metrics.horizontalAdvance(text), metrics.ascent(), metrics.height()};
  if (text.isEmpty() || (AsciiText(text) && DrawsAscii(font))) return box;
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
