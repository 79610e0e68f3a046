/*
 * Maps the framework's message types and buttons onto QMessageBox and QInputDialog. Show builds a
 * modal box, waits for it to close, and turns the pressed Qt button back into the framework's
 * button. InputQuery edits a text in place. InstallQtMessageSink makes one sink for the whole
 * process the current one.
 */
#include "vcl/message_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace tembrix {

namespace {
QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return QMessageBox::Warning;
    case TMsgDlgType::mtError:
      return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
      return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
      return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
      break;
  }
  // mtCustom, and any value outside the enum, shows no icon.
  return QMessageBox::NoIcon;
}

// The framework's box titles; a custom box carries the program's name.
QString TitleOf(TMsgDlgType type) {
  if (type == TMsgDlgType::mtCustom) return QApplication::applicationName();
  return MessageBoxTitle(type);
}

QMessageBox::StandardButton StandardButtonOf(TMsgDlgBtn button) {
  switch (button) {
    case TMsgDlgBtn::mbYes:
      return QMessageBox::Yes;
    case TMsgDlgBtn::mbNo:
      return QMessageBox::No;
    case TMsgDlgBtn::mbOK:
      return QMessageBox::Ok;
    case TMsgDlgBtn::mbCancel:
      return QMessageBox::Cancel;
    case TMsgDlgBtn::mbAbort:
      return QMessageBox::Abort;
    case TMsgDlgBtn::mbRetry:
      return QMessageBox::Retry;
    case TMsgDlgBtn::mbIgnore:
      return QMessageBox::Ignore;
  }
  // A value outside the enum falls back to an OK button.
  return QMessageBox::Ok;
}
}  // namespace

TMsgDlgBtn QtMessageSink::Show(const std::string& text, TMsgDlgType type,
                               const TMsgDlgButtons& buttons) {
  QMessageBox box(IconOf(type), TitleOf(type), QString::fromStdString(text));
  // With no buttons requested, the box still offers OK, so the user always has a button to press
  // and shown.back() below always has an element.
  const TMsgDlgButtons shown = buttons.empty() ? TMsgDlgButtons{TMsgDlgBtn::mbOK} : buttons;
  // Each added widget is paired with the framework button it stands for, because clickedButton
  // reports only the widget.
  std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> added;
  for (TMsgDlgBtn button : shown)
    added.emplace_back(box.addButton(StandardButtonOf(button)), button);
  box.exec();
  for (const auto& [widget, button] : added) {
    if (box.clickedButton() == widget) return button;
  }
  // Closed by Escape or the frame: the box's cancel-like button, else its last one.
  for (TMsgDlgBtn button : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort}) {
    for (TMsgDlgBtn offered : shown) {
      if (offered == button) return button;
    }
  }
  // For buttons {mbYes, mbNo}, Escape gives mbNo from the loop above; for {mbOK, mbRetry} nothing
  // matches there, and mbRetry is returned.
  return shown.back();
}

bool QtMessageSink::InputQuery(const std::string& caption, const std::string& prompt,
                               std::string& value) {
  bool accepted = false;
  const QString entered = QInputDialog::getText(
      QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(prompt),
      QLineEdit::Normal, QString::fromStdString(value), &accepted);
  // On cancel, `value` keeps what it held before.
  if (accepted) value = entered.toStdString();
  return accepted;
}

void InstallQtMessageSink() {
  // A function-local static, so repeated calls install the same sink, which lives until the
  // program exits.
  static QtMessageSink sink;
  SetMessageSink(&sink);
}

}  // namespace tembrix
