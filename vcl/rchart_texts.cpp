#include "vcl/rchart_texts.h"

#include <algorithm>

namespace tembrix {

RChartTexts::RChartTexts(QCustomPlot* plot, const QFont& font, const QColor& colour,
                         const QString& text)
    : QCPAbstractItem(plot), font_(font), colour_(colour), text_(text) {
  text_.setTextFormat(Qt::PlainText);
  text_.setPerformanceHint(QStaticText::AggressiveCaching);
  setSelectable(false);
}

double RChartTexts::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

void RChartTexts::draw(QCPPainter* painter) {
  const QCPAxis* xAxis = mParentPlot->xAxis;
  const QCPAxis* yAxis = mParentPlot->yAxis;
  painter->setFont(font_);
  painter->setPen(colour_);
  painter->setBrush(Qt::NoBrush);
  // The box of the text, centred on the point at whole pixels as QCPItemText places it; in the
  // painter's own metrics, which a printer's differ from the screen's.
  const QRect box = painter->fontMetrics().boundingRect(
      0, 0, 0, 0, Qt::TextDontClip | Qt::AlignTop | Qt::AlignHCenter, text_.text());
  const QPoint offset = QPointF(-0.5 * box.width(), -0.5 * box.height()).toPoint();
  const QRectF clip(clipRect());
  const QRectF visible = clip.adjusted(-box.width(), -box.height(), 0, 0);
  // A point on the plot (its edges included, up to a pixel of rounding) gets its text whole: a
  // marker of a value at the axis is moved inward instead of being cut in half.
  const QRectF plot = clip.adjusted(-1, -1, 1, 1);
  const QPointF lastTopLeft(std::max(clip.left(), clip.right() - box.width()),
                            std::max(clip.top(), clip.bottom() - box.height()));
  for (const QPointF& point : points_) {
    const QPointF centre(xAxis->coordToPixel(point.x()), yAxis->coordToPixel(point.y()));
    QPointF topLeft = centre + offset;
    if (plot.contains(centre)) {
      topLeft = QPointF(std::clamp(topLeft.x(), clip.left(), lastTopLeft.x()),
                        std::clamp(topLeft.y(), clip.top(), lastTopLeft.y()));
      painter->drawStaticText(topLeft, text_);
    } else if (visible.contains(topLeft)) {
      painter->drawStaticText(topLeft, text_);
    }
  }
}

}  // namespace tembrix
