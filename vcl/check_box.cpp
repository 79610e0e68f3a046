/*
 * Runs OnClick for user clicks through RunUserEvent, and directly from SetChecked for code
 * changes; an unchanged state runs nothing.
 */
#include "vcl/check_box.h"

namespace tembrix {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(ChildParent(parent)), TControl(this) {
  connect(this, &QCheckBox::clicked, this,
          [this] { RunUserEvent([this] { Fire(OnClick, this); }); });
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  setChecked(checked);
  Fire(OnClick, this);
}

}  // namespace tembrix
