#include "mainwindow/vibration_about_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "mainwindow/system_figures.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

WindowOnDemand<TVibration_about_form> Vibration_about_form("Vibration_about_form");

TVibration_about_form::TVibration_about_form() {
  CreateControls();
  OKButton->OnClick = [this](QObject* Sender) { OKButtonClick(Sender); };
  // OK is the default and the cancel button: Enter and Escape act on it.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, OKButton, &QPushButton::click);
  }
  FormCreate(this);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    SetLeft(desktop.left() + (desktop.width() - Width()) / 2);
    SetTop(desktop.top() + (desktop.height() - Height()) / 2);
  }
}

void TVibration_about_form::FormCreate(QObject*) {
  const int frameWidth = Width() - ClientWidth() + 2;
  const int frameHeight = Height() - ClientHeight() + 2;
  const int panelRight = ControlPanel->Left() + ControlPanel->Width() + frameWidth;
  const int panelBottom = ControlPanel->Top() + ControlPanel->Height() + frameHeight;
  if (Width() > panelRight) SetWidth(panelRight);
  if (Height() > panelBottom) SetHeight(panelBottom);

  // The window is created before the settings are read: the folder is the tree's first one.
  const AboutFigureTexts texts =
      AboutTexts(ReadSystemFigures(Vibration_Monitoring_Form->ProjectFolder()));
  PhysMem->SetCaption(texts.PhysMem);
  FreeRes->SetCaption(texts.FreeRes);
  AvailMem->SetCaption(texts.AvailMem);
  TotalVirt->SetCaption(texts.TotalVirt);
  AvailVirt->SetCaption(texts.AvailVirt);
  FreeDiskSpace->SetCaption(texts.FreeDiskSpace);
  TotalMemoryAllocated->SetCaption(texts.TotalMemoryAllocated);
  ColorsAvailable->SetCaption(texts.ColorsAvailable);
}

void TVibration_about_form::OKButtonClick(QObject*) { Close(); }

void TVibration_about_form::keyPressEvent(QKeyEvent* event) {
  // OK is the default and the cancel button: Enter and Escape act on it.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    OKButton->UserClick();
    return;
  }
  TForm::keyPressEvent(event);
}

}  // namespace tembrix
