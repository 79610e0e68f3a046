/*
 * Wraps Qt actions and the menu bar. Each item's triggered signal runs its OnClick as a user
 * event, and the bar sits at the top of its window at its natural height.
 */
#include "vcl/menu.h"

namespace tembrix {

TMenuItem::TMenuItem(QObject* parent, const std::string& caption)
    : QAction(QString::fromStdString(caption), parent) {
  connect(this, &QAction::triggered, this,
          [this] { RunUserEvent([this] { Fire(OnClick, this); }); });
}

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(ChildParent(parent)), TControl(this) {
  SetAlign(TAlign::alTop);
  SetHeight(sizeHint().height());
}

TMenuItem* TMainMenu::AddItem(const std::string& caption) {
  auto* item = new TMenuItem(this, caption);
  addAction(item);
  return item;
}

}  // namespace tembrix
