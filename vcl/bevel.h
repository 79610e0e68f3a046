// A sunken line or box that groups controls visually.
#pragma once

#include <QFrame>

#include "vcl/control.h"

namespace tembrix {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsLeftLine };

class TBevel : public QFrame, public TControl {
 public:
  explicit TBevel(QWidget* parent);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
};

}  // namespace tembrix
