// The frame of a group box and of a radio group as the VCL draws it: an etched line around the
// control whose top runs through the middle of the caption, the caption inset from the left edge
// on the control's own background, and the children's area below the caption line. Qt's styles
// draw the caption above the frame instead, which leaves too little room for the rows of a small
// radio group.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

class QWidget;

namespace tembrix {

struct GroupFrameGeometry {
  QRect frame;    // the etched line's outer edge
  QRect caption;  // empty without a caption
  QRect client;   // where the children go
};

// A group without a caption has no caption line: its frame starts at the top edge and its
// children's area right below it.
GroupFrameGeometry GroupFrameLayout(const QRect& rect, const QFontMetrics& metrics,
                                    const QString& caption);
void PaintGroupFrame(QWidget& group, const QString& caption);

}  // namespace tembrix
