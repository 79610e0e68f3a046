// A window's menu bar, aligned to the top of its window, with items that run OnClick when the user
// chooses them.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TMenuItem : public QAction {
 public:
  TMenuItem(QObject* parent, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  // Chooses the item as the user does.
  void UserClick() {
    if (isEnabled()) trigger();
  }

  TNotifyEvent OnClick;
};

class TMainMenu : public QMenuBar, public TControl {
 public:
  explicit TMainMenu(QWidget* parent);

  // A new item at the end of the bar.
  TMenuItem* AddItem(const std::string& caption);
};

}  // namespace tembrix
