// One line of text as the fonts that draw it need it: a character the chosen font lacks is drawn
// by a fallback font, whose ascent and descent may be taller. The line's box and its baseline
// take every font of the line into account, so that nothing of it is clipped or overlapped.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPaintDevice;
class QPainter;

namespace tembrix {

struct TextLineBox {
  int width = 0;
  int ascent = 0;  // from the top of the box to the baseline
  int height = 0;
};

// `text` in `font` on `device` (nullptr: the screen), never lower than the font itself.
TextLineBox MeasureTextLine(const QFont& font, const QPaintDevice* device, const QString& text);

// Draws `text` in the painter's font with the top of its measured box at `topLeft`, unclipped.
void DrawTextLine(QPainter& painter, const QPoint& topLeft, const QString& text);

}  // namespace tembrix
