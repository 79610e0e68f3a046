// A rotatable 3D scatter plot: symbols at 3D positions inside a bounding cube with named axes,
// turned with the mouse. Coordinates are scaled by ScaleFact and shifted by Origin; the cube of
// side BoundBoxSize is drawn centred on CentX, CentY and fills the control's width at
// Magnification 1 when BoundBoxSize equals the width.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace tembrix {

struct TRot3DMark {
  double X, Y, Z;
  TColor Color;
  int Style;  // 0 dot, 1 cross, 2 plus, 3 circle
};

class TRot3D : public QWidget, public TControl {
 public:
  explicit TRot3D(QWidget* parent);

  void Clear();
  TColor ColorData() const { return colorData_; }
  void SetColorData(TColor color) { colorData_ = color; }
  void MarkAt(double x, double y, double z, int style) {
    marks_.push_back({x, y, z, colorData_, style});
  }
  // Draws again with every mark.
  void MakeVisible() { update(); }
  const std::vector<TRot3DMark>& Marks() const { return marks_; }

  double ScaleFactX() const { return scale_[0]; }
  double ScaleFactY() const { return scale_[1]; }
  double ScaleFactZ() const { return scale_[2]; }
  void SetScaleFactX(double factor) { scale_[0] = factor; }
  void SetScaleFactY(double factor) { scale_[1] = factor; }
  void SetScaleFactZ(double factor) { scale_[2] = factor; }
  double OriginX() const { return origin_[0]; }
  double OriginY() const { return origin_[1]; }
  double OriginZ() const { return origin_[2]; }
  void SetOriginX(double origin) { origin_[0] = origin; }
  void SetOriginY(double origin) { origin_[1] = origin; }
  void SetOriginZ(double origin) { origin_[2] = origin; }
  double BoundBoxSize() const { return boundBoxSize_; }
  void SetBoundBoxSize(double size) { boundBoxSize_ = size; }
  double AxSize() const { return axSize_; }
  void SetAxSize(double size) { axSize_ = size; }
  int CentX() const { return centre_.x(); }
  int CentY() const { return centre_.y(); }
  void SetCentX(int x) { centre_.setX(x); }
  void SetCentY(int y) { centre_.setY(y); }
  // Degrees about the X, Y and Z axes; the user's drag changes the first two.
  void SetViewAngles(double x, double y, double z) { viewAngles_ = {x, y, z}; }
  double Magnification() const { return magnification_; }
  void SetMagnification(double magnification) { magnification_ = magnification; }
  void SetAxisNames(const std::string& x, const std::string& y, const std::string& z) {
    axisNames_ = {x, y, z};
  }

  // The control pixel where the 3D point (x, y, z), in mark coordinates, is drawn.
  QPointF Project(double x, double y, double z) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The view turn and the pixel scale as one linear map from cube coordinates to the control.
  struct Projection {
    std::array<double, 3> screenX{}, screenY{};
    QPointF centre;
    QPointF Apply(double x, double y, double z) const {
      return centre + QPointF(screenX[0] * x + screenX[1] * y + screenX[2] * z,
                              screenY[0] * x + screenY[1] * y + screenY[2] * z);
    }
  };
  Projection CurrentProjection() const;
  void DrawMarks(QPainter& painter, const Projection& projection) const;

  std::vector<TRot3DMark> marks_;
  TColor colorData_ = clBlue;
  std::array<double, 3> scale_ = {1.0, 1.0, 1.0};
  std::array<double, 3> origin_ = {0.0, 0.0, 0.0};
  double boundBoxSize_ = 600.0;
  double axSize_ = 500.0;
  QPoint centre_{225, 150};
  std::array<double, 3> viewAngles_ = {290.0, 40.0, 25.0};
  double magnification_ = 0.8;
  std::array<std::string, 3> axisNames_ = {"X", "Y", "Z"};
  QPoint dragFrom_;
};

}  // namespace tembrix
