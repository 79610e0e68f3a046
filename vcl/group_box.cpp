/*
 * Lays children out in the same client area that PaintGroupFrame draws, so children and frame
 * agree.
 */
#include "vcl/group_box.h"

#include "vcl/group_frame.h"

namespace tembrix {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(ChildParent(parent)), TControl(this) {}

QRect TGroupBox::AlignClientRect() const {
  return GroupFrameLayout(rect(), fontMetrics(), title()).client;
}

void TGroupBox::paintEvent(QPaintEvent*) { PaintGroupFrame(*this, title()); }

}  // namespace tembrix
