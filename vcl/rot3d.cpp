#include "vcl/rot3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

namespace tembrix {

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;

using Vector = std::array<double, 3>;

Vector Rotate(Vector v, int axis, double degrees) {
  const double c = std::cos(degrees * kDegree);
  const double s = std::sin(degrees * kDegree);
  const int a = (axis + 1) % 3;
  const int b = (axis + 2) % 3;
  const double va = v[a];
  const double vb = v[b];
  v[a] = c * va - s * vb;
  v[b] = s * va + c * vb;
  return v;
}

void DrawSymbol(QPainter& painter, const QPointF& at, int style) {
  constexpr double r = 2.5;
  switch (style) {
    case 1:
      painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
      painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
      break;
    case 2:
      painter.drawLine(at + QPointF(-r, 0), at + QPointF(r, 0));
      painter.drawLine(at + QPointF(0, -r), at + QPointF(0, r));
      break;
    case 3:
      painter.drawEllipse(at, r, r);
      break;
    default:
      painter.drawPoint(at);
      break;
  }
}
}  // namespace

TRot3D::TRot3D(QWidget* parent) : QWidget(ChildParent(parent)), TControl(this) {}

void TRot3D::Clear() {
  marks_.clear();
  update();
}

void TRot3D::MarkAt(double x, double y, double z, int style) {
  marks_.push_back({x, y, z, colorData_, style});
}

QPointF TRot3D::Project(double x, double y, double z) const {
  return ProjectCube((x - origin_[0]) * scale_[0], (y - origin_[1]) * scale_[1],
                     (z - origin_[2]) * scale_[2]);
}

QPointF TRot3D::ProjectCube(double x, double y, double z) const {
  Vector v = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) v = Rotate(v, axis, viewAngles_[static_cast<size_t>(axis)]);
  const double pixelsPerUnit = boundBoxSize_ > 0 ? magnification_ * Width() / boundBoxSize_ : 0.0;
  // Screen y grows downwards; the plot's y grows upwards.
  return QPointF(centre_.x() + v[0] * pixelsPerUnit, centre_.y() - v[1] * pixelsPerUnit);
}

void TRot3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const double h = boundBoxSize_ / 2;
  painter.setPen(QPen(Qt::lightGray, 1));
  // The cube's twelve edges: pairs of corners that differ in one coordinate.
  for (int corner = 0; corner < 8; ++corner) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (corner & bit) continue;
      auto point = [h](int c) {
        return Vector{(c & 1) ? h : -h, (c & 2) ? h : -h, (c & 4) ? h : -h};
      };
      const Vector a = point(corner);
      const Vector b = point(corner | bit);
      painter.drawLine(ProjectCube(a[0], a[1], a[2]), ProjectCube(b[0], b[1], b[2]));
    }
  }
  painter.setPen(QPen(Qt::black, 1));
  const double axis = axSize_ / 2;
  const std::array<Vector, 3> ends = {Vector{axis, 0, 0}, Vector{0, axis, 0}, Vector{0, 0, axis}};
  const QPointF centre = ProjectCube(0, 0, 0);
  for (size_t i = 0; i < ends.size(); ++i) {
    const QPointF end = ProjectCube(ends[i][0], ends[i][1], ends[i][2]);
    painter.drawLine(centre, end);
    painter.drawText(end + QPointF(3, -3), QString::fromStdString(axisNames_[i]));
  }
  for (const TRot3DMark& mark : marks_) {
    painter.setPen(ToQColor(mark.Color));
    DrawSymbol(painter, Project(mark.X, mark.Y, mark.Z), mark.Style);
  }
}

void TRot3D::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position().toPoint(); }

void TRot3D::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // Half a degree per pixel dragged turns the cube about the screen's axes.
  const QPoint at = event->position().toPoint();
  viewAngles_[1] += (at.x() - dragFrom_.x()) * 0.5;
  viewAngles_[0] += (at.y() - dragFrom_.y()) * 0.5;
  dragFrom_ = at;
  update();
}

}  // namespace tembrix
