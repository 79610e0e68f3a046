#include "vcl/text_line.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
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

// A picture replays a line whose characters come from several fonts with the runs of the main
// font misplaced against those of its fallback (on paper "σε Hz" comes out as "σε ᴴᶻ"). A line
// recorded into a picture is therefore drawn in one font: the first of its layout that has
// every character of it, when the font itself lacks some.
std::optional<QFont> WholeLineFont(const QFont& font, const QPaintDevice* device,
                                   const QTextLine& line, const QString& text) {
  if (device == nullptr || device->devType() != QInternal::Picture) return std::nullopt;
  const QList<uint> characters = text.toUcs4();
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    if (raw.familyName() == font.family()) continue;
    if (std::all_of(characters.begin(), characters.end(),
                    [&](uint c) { return raw.supportsCharacter(c); })) {
      QFont whole(font);
      whole.setFamily(raw.familyName());
      return whole;
    }
  }
  return std::nullopt;
}

struct LaidOutLine {
  QFont font;
  TextLineBox box;
};

LaidOutLine LayOutLine(const QFont& font, const QPaintDevice* device, const QString& text) {
  // QFontMetrics and QTextLayout take a device only to read its resolution.
  auto* paintDevice = const_cast<QPaintDevice*>(device);
  const QFontMetrics metrics(font, paintDevice);
  LaidOutLine laidOut{font, {metrics.horizontalAdvance(text), metrics.ascent(), metrics.height()}};
  if (text.isEmpty() || (AsciiText(text) && DrawsAscii(font))) return laidOut;
  QTextLayout layout(text, font, paintDevice);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return laidOut;
  if (const std::optional<QFont> whole = WholeLineFont(font, device, line, text)) {
    LaidOutLine inWhole = LayOutLine(*whole, device, text);
    // Never lower than the font asked for.
    const int above = std::max(0, metrics.ascent() - inWhole.box.ascent);
    inWhole.box.ascent += above;
    inWhole.box.height = std::max(inWhole.box.height + above, metrics.height());
    return inWhole;
  }
  // The line reaches above or below the font where a fallback font draws some of it.
  const QFontMetricsF exact(font, paintDevice);
  const auto beyond = [](qreal reached, qreal own) {
    return std::max(0, static_cast<int>(std::ceil(reached - own - kMetricsSlack)));
  };
  const int above = beyond(line.ascent(), exact.ascent());
  const int below = beyond(line.descent(), exact.descent());
  laidOut.box.ascent += above;
  laidOut.box.height += above + below;
  return laidOut;
}

}  // namespace

TextLineBox MeasureTextLine(const QFont& font, const QPaintDevice* device, const QString& text) {
  return LayOutLine(font, device, text).box;
}

void DrawTextLine(QPainter& painter, const QPoint& topLeft, const QString& text) {
  const LaidOutLine line = LayOutLine(painter.font(), painter.device(), text);
  const QPoint baseline(topLeft.x(), topLeft.y() + line.box.ascent);
  if (line.font == painter.font()) {
    painter.drawText(baseline, text);
    return;
  }
  painter.save();
  painter.setFont(line.font);
  painter.drawText(baseline, text);
  painter.restore();
}

}  // namespace tembrix
