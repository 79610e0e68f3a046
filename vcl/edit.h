// A one-line text edit. OnChange runs when the user types and also when code sets a different
// text (from code at once, so its exception propagates).
#pragma once

#include <QLineEdit>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TEdit : public QLineEdit, public TControl {
 public:
  explicit TEdit(QWidget* parent);

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text);
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  // Replaces the text as a user's typing does.
  void UserType(const std::string& text);

  TNotifyEvent OnChange;
};

}  // namespace tembrix
