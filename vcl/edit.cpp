#include "vcl/edit.h"

namespace tembrix {

TEdit::TEdit(QWidget* parent) : QLineEdit(ChildParent(parent)), TControl(this) {
  // textEdited comes from the user only; code changes run OnChange in SetText.
  connect(this, &QLineEdit::textEdited, this,
          [this] { RunUserEvent([this] { Fire(OnChange, this); }); });
}

void TEdit::SetText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (value == this->text()) return;
  setText(value);
  Fire(OnChange, this);
}

void TEdit::UserType(const std::string& text) {
  if (!UserCanReach() || isReadOnly()) return;
  setText(QString::fromStdString(text));
  emit textEdited(this->text());
}

}  // namespace tembrix
