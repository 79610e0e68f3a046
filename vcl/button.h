// A push button that runs OnClick when the user clicks it.
#pragma once

#include <QPushButton>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TButton : public QPushButton, public TControl {
 public:
  explicit TButton(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  // Clicks the button as the user does.
  void UserClick() {
    if (UserCanReach()) click();
  }

  TNotifyEvent OnClick;
};

}  // namespace tembrix
