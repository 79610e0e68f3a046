/*
 * Routes each Qt click, from the user or from UserClick, to OnClick through RunUserEvent.
 */
#include "vcl/button.h"

namespace tembrix {

TButton::TButton(QWidget* parent) : QPushButton(ChildParent(parent)), TControl(this) {
  connect(this, &QPushButton::clicked, this,
          [this] { RunUserEvent([this] { Fire(OnClick, this); }); });
}

}  // namespace tembrix
