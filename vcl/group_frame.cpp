/*
 * Computes a group control's frame, caption and children's rectangles from its size, font and
 * caption. It paints the etched frame and caption from that same layout, so the area given to
 * children matches what is drawn.
 */
#include "vcl/group_frame.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace tembrix {
namespace {

constexpr int kCaptionInset = 6;
constexpr int kCaptionPadding = 1;
constexpr int kLineWidth = 2;

}  // namespace

GroupFrameGeometry GroupFrameLayout(const QRect& rect, const QFontMetrics& metrics,
                                    const QString& caption) {
  GroupFrameGeometry geometry;
  if (caption.isEmpty()) {
    geometry.frame = rect;
    geometry.client = rect.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth);
    return geometry;
  }
  const int lineHeight = metrics.height();
  geometry.frame = rect.adjusted(0, lineHeight / 2, 0, 0);
  // A caption that would run into the right edge of a narrow group moves left, up to the left
  // edge.
  const int captionWidth = metrics.horizontalAdvance(caption) + 2 * kCaptionPadding;
  // For a width of 200 and a caption 46 wide, the inset is the full 6. At width 50 it is 2. At
  // width 40 it clamps to 0, and the caption runs past the right edge.
  const int inset = std::clamp(rect.width() - kLineWidth - captionWidth, 0, kCaptionInset);
  geometry.caption = QRect(rect.left() + inset, rect.top(), captionWidth, lineHeight);
  geometry.client = QRect(rect.left() + kLineWidth, rect.top() + lineHeight + 1,
                          rect.width() - 2 * kLineWidth, rect.height() - lineHeight - 3);
  return geometry;
}

void PaintGroupFrame(QWidget& group, const QString& caption) {
  const GroupFrameGeometry geometry = GroupFrameLayout(group.rect(), group.fontMetrics(), caption);
  QPainter painter(&group);
  const QPalette& palette = group.palette();
  // An etched line: dark, with a light line just inside it.
  const QRect outer = geometry.frame.adjusted(0, 0, -2, -2);
  painter.setPen(palette.color(QPalette::Mid));
  painter.drawRect(outer);
  painter.setPen(palette.color(QPalette::Light));
  painter.drawRect(outer.translated(1, 1));
  if (geometry.caption.isEmpty()) return;
  // Filling with the widget's background breaks the etched line behind the caption.
  painter.fillRect(geometry.caption, palette.color(group.backgroundRole()));
  painter.setPen(palette.color(group.isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::WindowText));
  painter.drawText(geometry.caption, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

}  // namespace tembrix
