#include "vcl/application.h"

#include <QApplication>
#include <QCursor>

#include "vcl/form.h"
#include "vcl/user_event.h"

namespace tembrix {

namespace {
TCursor currentCursor = TCursor::crDefault;
TForm* mainForm = nullptr;
}  // namespace

int RunApplication(TForm& form) {
  SetMainForm(&form);
  // Only the main window ends the program, whatever other windows are still open.
  QApplication::setQuitOnLastWindowClosed(false);
  RunUserEvent([&form] { form.Show(); });
  return QApplication::exec();
}

TForm* MainForm() { return mainForm; }
void SetMainForm(TForm* form) { mainForm = form; }

void SetScreenCursor(TCursor cursor) {
  if (cursor == currentCursor) return;
  // The override stack is kept one deep so that repeated hourglass requests need one restore.
  if (currentCursor != TCursor::crDefault) QApplication::restoreOverrideCursor();
  if (cursor == TCursor::crHourGlass) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  currentCursor = cursor;
}

TCursor ScreenCursor() { return currentCursor; }

void ProcessMessages() { QApplication::processEvents(); }

}  // namespace tembrix
