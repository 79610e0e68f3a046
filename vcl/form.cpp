#include "vcl/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

#include "vcl/application.h"
#include "vcl/window_placement.h"

namespace tembrix {

TForm::TForm(QWidget* parent) : QWidget(ChildParent(parent), Qt::Window), TControl(this) {
  frameWatch_.setInterval(50);
  QObject::connect(&frameWatch_, &QTimer::timeout, this, [this] { CheckFrame(); });
}

void TForm::SetVisible(bool visible) {
  if (!visible) {
    TControl::SetVisible(false);
    return;
  }
  if (Visible()) {
    activateWindow();
    return;
  }
  // A window opens with its whole frame on the screen, also with the geometry its show handler
  // gives it; until the window system has framed it, the frame it drew around others is assumed.
  FitToScreen(*this);
  showingFromCode_ = true;
  TControl::SetVisible(true);
  showingFromCode_ = false;
  awaitingFrame_ = !Framed(*this);
  if (awaitingFrame_) {
    frameChecksLeft_ = 40;
    frameWatch_.start();
  }
  Fire(OnShow, this);
  FitToScreen(*this);
}

QRect TForm::KeptBounds() const { return Bounds() == sessionBounds_ ? keptBounds_ : Bounds(); }

void TForm::PlaceForSession(const QRect& bounds) {
  placingForSession_ = true;
  SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
  placingForSession_ = false;
}

void TForm::BoundsChanged() {
  if (!placingForSession_) keptBounds_ = Bounds();
  sessionBounds_ = Bounds();
}

void TForm::CheckFrame() {
  if (!awaitingFrame_ || --frameChecksLeft_ <= 0) frameWatch_.stop();
  if (!awaitingFrame_ || !Framed(*this)) return;
  // The window system framed the window: now its whole frame is brought onto the screen. Where
  // the frame came to lie is the program's doing, not the user's.
  awaitingFrame_ = false;
  frameWatch_.stop();
  FitToScreen(*this);
  sessionBounds_ = Bounds();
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
