// A check box. OnClick runs when the user toggles it and when code changes Checked (from code at
// once, so its exception propagates); setting the state it already has runs nothing.
#pragma once

#include <QCheckBox>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TCheckBox : public QCheckBox, public TControl {
 public:
  explicit TCheckBox(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);
  // Toggles the box as the user's click does.
  void UserClick() {
    if (UserCanReach()) click();
  }

  TNotifyEvent OnClick;
};

}  // namespace tembrix
