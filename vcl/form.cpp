#include "vcl/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

#include "vcl/application.h"
#include "vcl/window_placement.h"

namespace tembrix {

TForm::TForm(QWidget* parent) : QWidget(ChildParent(parent), Qt::Window), TControl(this) {}

void TForm::SetVisible(bool visible) {
  if (!visible) {
    TControl::SetVisible(false);
    return;
  }
  if (Visible()) {
    activateWindow();
    return;
  }
  // A window opens within reach on the screen, also with the geometry its show handler gives it.
  FitToScreen(*this);
  showingFromCode_ = true;
  TControl::SetVisible(true);
  showingFromCode_ = false;
  Fire(OnShow, this);
  FitToScreen(*this);
}

void TForm::Close() {
  Fire(OnClose, this);
  closingFromCode_ = true;
  QWidget::close();
  closingFromCode_ = false;
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restoring a minimised window is no new show.
  if (!event->spontaneous() && !showingFromCode_) RunUserEvent([this] { Fire(OnShow, this); });
}

void TForm::closeEvent(QCloseEvent* event) {
  if (!closingFromCode_ && !RunUserEvent([this] { Fire(OnClose, this); })) {
    event->ignore();
    return;
  }
  event->accept();
  if (MainForm() == this) QCoreApplication::quit();
}

}  // namespace tembrix
