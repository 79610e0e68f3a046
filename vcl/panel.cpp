/*
 * Draws a framed container. Its frame style follows the bevel setting, its caption is painted
 * centred over the frame's contents, and its aligned children are laid out one pixel in from a
 * visible bevel.
 */
#include "vcl/panel.h"

#include <QPainter>

namespace tembrix {

TPanel::TPanel(QWidget* parent) : QFrame(ChildParent(parent)), TControl(this) {
  SetBevelOuter(TBevelCut::bvRaised);
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  switch (bevel) {
    case TBevelCut::bvNone:
      setFrameStyle(QFrame::NoFrame);
      break;
    case TBevelCut::bvLowered:
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case TBevelCut::bvRaised:
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
  }
  // The bevel changes the client rect that children are aligned into, so they are placed again.
  Realign();
}

QRect TPanel::AlignClientRect() const {
  // For a 100 by 50 panel with a bevel, children get the 98 by 48 rect starting at (1, 1).
  const int bevelWidth = bevelOuter_ == TBevelCut::bvNone ? 0 : 1;
  return rect().adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.empty()) return;
  QPainter painter(this);
  painter.drawText(contentsRect(), Qt::AlignCenter, QString::fromStdString(caption_));
}

}  // namespace tembrix
