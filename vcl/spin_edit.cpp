/*
 * Spin box whose OnChange reaches handlers two ways: the user's edits run it through RunUserEvent,
 * and SetValue from code runs it directly.
 */
#include "vcl/spin_edit.h"

namespace tembrix {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(ChildParent(parent)), TControl(this) {
  setRange(0, 100);
  connect(this, &QSpinBox::valueChanged, this, [this] {
    if (!settingFromCode_) RunUserEvent([this] { Fire(OnChange, this); });
  });
}

void TSpinEdit::SetValue(int value) {
  const int before = this->value();
  // The flag silences the signal handler, so a change from code fires OnChange once, below, and
  // only when the clamped value differs.
  settingFromCode_ = true;
  setValue(value);  // clamped to the range
  settingFromCode_ = false;
  if (this->value() != before) Fire(OnChange, this);
}

}  // namespace tembrix
