#include "vcl/speed_button.h"

namespace tembrix {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(ChildParent(parent)), TControl(this) {
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Qt has already toggled a checkable button when clicked arrives.
  connect(this, &QToolButton::clicked, this, [this] {
    if (Down()) ReleaseGroupOthers();
    RunUserEvent([this] { Fire(OnClick, this); });
  });
}

void TSpeedButton::SetGroupIndex(int groupIndex) {
  groupIndex_ = groupIndex;
  setCheckable(groupIndex != 0);
  if (groupIndex == 0) setChecked(false);
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) return;
  setChecked(down);
  if (down) ReleaseGroupOthers();
}

void TSpeedButton::SetGlyph(const QIcon& glyph) {
  setIcon(glyph);
  setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::ReleaseGroupOthers() {
  if (groupIndex_ == 0) return;
  // The group spans the whole window, so buttons of one group may sit on different panels.
  for (QToolButton* button : window()->findChildren<QToolButton*>()) {
    auto* other = dynamic_cast<TSpeedButton*>(button);
    if (other != nullptr && other != this && other->groupIndex_ == groupIndex_) {
      other->setChecked(false);
    }
  }
}

}  // namespace tembrix
