// A bar between aligned controls: dragging it resizes the control aligned on the same side just
// before it (for alLeft, the control whose right edge touches the splitter), never below MinSize.
#pragma once

#include <QWidget>

#include "vcl/control.h"

namespace tembrix {

class TSplitter : public QWidget, public TControl {
 public:
  // Aligned left and 3 pixels wide, as the VCL creates it.
  explicit TSplitter(QWidget* parent);

  int MinSize() const { return minSize_; }
  void SetMinSize(int minSize) { minSize_ = minSize; }
  // Moves the splitter `delta` pixels (right or down is positive), as a user's drag does.
  void UserDrag(int delta);

  TNotifyEvent OnMoved;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TControl* ResizedControl();
  bool Horizontal() const;

  int minSize_ = 30;
  int dragStart_ = 0;
};

}  // namespace tembrix
