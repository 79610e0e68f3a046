#include "vcl/group_box.h"

#include <QFontMetrics>

namespace tembrix {

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(ChildParent(parent)), TControl(this) {}

QRect TGroupBox::AlignClientRect() const {
  return rect().adjusted(2, fontMetrics().height() + 2, -2, -2);
}

}  // namespace tembrix
