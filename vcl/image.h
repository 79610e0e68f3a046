// A picture control: shows its Picture, on which its Canvas paints (a canvas used before any
// picture exists gets a white one of the control's size, as the VCL gives it).
#pragma once

#include <QImage>
#include <QWidget>

#include "vcl/canvas.h"
#include "vcl/control.h"

namespace tembrix {

class TImage : public QWidget, public TControl {
 public:
  explicit TImage(QWidget* parent);

  const QImage& Picture() const { return picture_; }
  // Replaces the picture by a copy of `picture`.
  void SetPicture(const QImage& picture);
  TCanvas& Canvas();
  // Stretches the picture over the control instead of showing it at its own size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  TCanvas canvas_;
  bool stretch_ = false;
};

}  // namespace tembrix
