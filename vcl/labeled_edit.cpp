#include "vcl/labeled_edit.h"

namespace tembrix {

// The label tells its edit when its own size changes, so a new caption is placed again.
class TLabeledEdit::EditLabelControl : public TLabel {
 public:
  EditLabelControl(QWidget* parent, TLabeledEdit& edit) : TLabel(parent), edit_(edit) {}

 protected:
  void BoundsChanged() override { edit_.PlaceLabel(); }

 private:
  TLabeledEdit& edit_;
};

TLabeledEdit::TLabeledEdit(QWidget* parent) : TEdit(parent) {
  label_ = new EditLabelControl(parentWidget(), *this);
  PlaceLabel();
}

TLabel& TLabeledEdit::EditLabel() { return *label_; }

void TLabeledEdit::SetLabelPosition(TLabelPosition position) {
  labelPosition_ = position;
  PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
  labelSpacing_ = spacing;
  PlaceLabel();
}

void TLabeledEdit::SetVisible(bool visible) {
  TEdit::SetVisible(visible);
  label_->SetVisible(visible);
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
  TEdit::moveEvent(event);
  PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event) {
  TEdit::resizeEvent(event);
  PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
  if (label_ == nullptr) return;  // the edit is placed before its label exists
  const QSize size = label_->size();
  const QPoint at =
      labelPosition_ == TLabelPosition::lpAbove
          ? QPoint(Left(), Top() - size.height() - labelSpacing_)
          : QPoint(Left() - size.width() - labelSpacing_, Top() + (Height() - size.height()) / 2);
  // Moving the label straight through Qt keeps it from calling back here.
  label_->move(at);
}

}  // namespace tembrix
