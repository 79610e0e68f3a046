/*
 * Keeps the shown picture in a format QPainter can draw into and points the canvas at it. Painting
 * on the canvas changes the picture, and each canvas change repaints the control.
 */
#include "vcl/image.h"

#include <QPainter>

namespace tembrix {

TImage::TImage(QWidget* parent) : QWidget(ChildParent(parent)), TControl(this) {
  canvas_.OnChange = [this] { update(); };
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  // Painting needs a format QPainter can draw into; the pixels stay as they are.
  if (!picture_.isNull() && picture_.format() != QImage::Format_RGB32 &&
      picture_.format() != QImage::Format_ARGB32_Premultiplied) {
    picture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // A null picture detaches the canvas rather than leave it pointing at an empty image.
  canvas_.SetDevice(picture_.isNull() ? nullptr : &picture_);
  update();
}

TCanvas& TImage::Canvas() {
  if (picture_.isNull()) SetPicture(NewBitmap(Width(), Height()));
  return canvas_;
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(QPoint(0, 0), picture_);
  }
}

}  // namespace tembrix
