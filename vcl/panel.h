// A container with an optional centred caption and a raised or lowered edge.
#pragma once

#include <QFrame>
#include <string>

#include "vcl/control.h"

namespace tembrix {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public TControl {
 public:
  explicit TPanel(QWidget* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);

 protected:
  // Aligned children stay inside the bevel, as the VCL places them.
  QRect AlignClientRect() const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string caption_;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

}  // namespace tembrix
