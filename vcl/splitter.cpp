/*
 * Splitter bar that resizes the visible sibling with the same alignment whose edge touches it,
 * following the mouse. A press records the starting coordinate along the drag axis. Each move with
 * the left button held passes the difference to UserDrag and makes the new position the next
 * start, so every call gets only the step since the last move.
 */
#include "vcl/splitter.h"

#include <QMouseEvent>
#include <algorithm>

namespace tembrix {

TSplitter::TSplitter(QWidget* parent) : QWidget(ChildParent(parent)), TControl(this) {
  SetWidth(3);
  SetAlign(TAlign::alLeft);
}

bool TSplitter::Horizontal() const {
  return Align() == TAlign::alTop || Align() == TAlign::alBottom;
}

// Returns the first matching child in the parent's child order; nullptr when none touches the
// splitter, and the drag then does nothing.
TControl* TSplitter::ResizedControl() {
  if (parentWidget() == nullptr) return nullptr;
  for (QObject* sibling : parentWidget()->children()) {
    TControl* control = AsControl(sibling);
    if (control == nullptr || control == this || control->Align() != Align() ||
        !control->Visible()) {
      continue;
    }
    const QRect r = control->Widget().geometry();
    const bool touches = (Align() == TAlign::alLeft && r.x() + r.width() == Left()) ||
                         (Align() == TAlign::alRight && r.x() == Left() + Width()) ||
                         (Align() == TAlign::alTop && r.y() + r.height() == Top()) ||
                         (Align() == TAlign::alBottom && r.y() == Top() + Height());
    if (touches) return control;
  }
  return nullptr;
}

void TSplitter::UserDrag(int delta) {
  TControl* control = ResizedControl();
  if (control == nullptr || delta == 0 || !UserCanReach()) return;
  // A left or top control grows as the splitter moves right or down; for alRight or alBottom the
  // sign flips, e.g. delta 5 shrinks the control by 5.
  const bool growsWithDelta = Align() == TAlign::alLeft || Align() == TAlign::alTop;
  const int change = growsWithDelta ? delta : -delta;
  if (Horizontal()) {
    // minSize_ is a floor: a control already smaller than it jumps up to it on any drag, e.g.
    // height 20 with MinSize 30 and change -1 becomes 30.
    control->SetHeight(std::max(minSize_, control->Height() + change));
  } else {
    control->SetWidth(std::max(minSize_, control->Width() + change));
  }
  RunUserEvent([this] { Fire(OnMoved, this); });
}

void TSplitter::enterEvent(QEnterEvent* event) {
  setCursor(Horizontal() ? Qt::SplitVCursor : Qt::SplitHCursor);
  QWidget::enterEvent(event);
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  dragStart_ = Horizontal() ? global.y() : global.x();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint global = event->globalPosition().toPoint();
  const int position = Horizontal() ? global.y() : global.x();
  UserDrag(position - dragStart_);
  dragStart_ = position;
}

}  // namespace tembrix
