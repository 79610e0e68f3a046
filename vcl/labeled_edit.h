// An edit with its own label beside or above it; the label follows the edit when it moves, is
// resized, shown or hidden, and when its caption changes.
#pragma once

#include <string>

#include "vcl/edit.h"
#include "vcl/label.h"

namespace tembrix {

enum class TLabelPosition { lpAbove, lpLeft };

class TLabeledEdit : public TEdit {
 public:
  explicit TLabeledEdit(QWidget* parent);

  TLabel& EditLabel();
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition position);
  int LabelSpacing() const { return labelSpacing_; }
  void SetLabelSpacing(int spacing);
  void SetVisible(bool visible) override;

 protected:
  void BoundsChanged() override { PlaceLabel(); }
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class EditLabelControl;
  void PlaceLabel();

  EditLabelControl* label_ = nullptr;
  TLabelPosition labelPosition_ = TLabelPosition::lpAbove;
  int labelSpacing_ = 3;
};

}  // namespace tembrix
