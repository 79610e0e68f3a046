/*
 * Resolves names to objects by their QObject name: FindControl takes the text before the first dot
 * as a top-level window's name and looks the rest up among that window's descendants.
 */
#include "vcl/control_names.h"

#include <QApplication>
#include <QWidget>

namespace tembrix {

QWidget* FindWindow(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == wanted) return window;
  }
  return nullptr;
}

QObject* FindControl(const std::string& path) {
  const size_t dot = path.find('.');
  QWidget* window = FindWindow(path.substr(0, dot));
  if (window == nullptr || dot == std::string::npos) return window;
  // Everything after the first dot is matched as one name, so "A.B.C" looks for a descendant named
  // "B.C" in window "A".
  return window->findChild<QObject*>(QString::fromStdString(path.substr(dot + 1)));
}

}  // namespace tembrix
