// A top-level window. Nothing is modal: Show and Close return at once. OnShow runs once per show;
// OnClose runs first on every close request, and an error in it keeps the window open.
#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TForm : public QWidget, public TControl {
 public:
  explicit TForm(QWidget* parent = nullptr);

  std::string Caption() const { return windowTitle().toStdString(); }
  void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
  // The window's size without its frame (Width and Height are the same here).
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  // Showing from code runs OnShow after the window is shown; its exception propagates.
  void SetVisible(bool visible) override;
  // A close request from code: OnClose runs first (its exception propagates and the window stays
  // open), then the window closes. Closing the main window ends the program.
  void Close();
  // The same request as the window frame's close button: an error in OnClose is shown in the
  // error box and the window stays open.
  void UserClose() {
    if (Visible()) QWidget::close();
  }

  // The place (Left, Top) and size the settings keep: those the user gave by moving or resizing
  // the window, else those code gave it. A fit to a smaller screen is for the session only.
  QRect KeptBounds() const;
  // Places the window for this session only, leaving KeptBounds as it was.
  void PlaceForSession(const QRect& bounds);

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void BoundsChanged() override;

 private:
  QRect Bounds() const { return geometry(); }

  bool showingFromCode_ = false;
  bool closingFromCode_ = false;
  QRect keptBounds_;
  // Where the program last put the window; the user moved or resized it when it is elsewhere.
  QRect sessionBounds_;
  bool placingForSession_ = false;
  // Shown, but not yet framed by the window system: its frame's size is not known yet.
  bool awaitingFrame_ = false;
  // The window system reports the frame without an event to Qt, so it is looked for a short while.
  QTimer frameWatch_;
  int frameChecksLeft_ = 0;
  void CheckFrame();
};

}  // namespace tembrix
