/*
 * Maps each bevel shape onto a sunken QFrame style. The constructor applies bsBox through
 * SetShape, so the stored shape and the drawn frame agree from the start.
 */
#include "vcl/bevel.h"

namespace tembrix {

TBevel::TBevel(QWidget* parent) : QFrame(ChildParent(parent)), TControl(this) {
  SetShape(TBevelShape::bsBox);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  switch (shape) {
    case TBevelShape::bsBox:
      setFrameStyle(QFrame::Box | QFrame::Sunken);
      break;
    case TBevelShape::bsFrame:
      setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      break;
    case TBevelShape::bsTopLine:
      setFrameStyle(QFrame::HLine | QFrame::Sunken);
      break;
    case TBevelShape::bsLeftLine:
      setFrameStyle(QFrame::VLine | QFrame::Sunken);
      break;
  }
}

}  // namespace tembrix
