#include "vcl/rot3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "vcl/core/vector_state.h"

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

// The symbol's lines (styles 1 and 2) or, for the dot and the circle, nothing: those are drawn one
// by one.
void AppendSymbolLines(std::vector<QLineF>& lines, const QPointF& at, int style) {
  constexpr double r = 2.5;
  if (style == 1) {
    lines.emplace_back(at + QPointF(-r, -r), at + QPointF(r, r));
    lines.emplace_back(at + QPointF(-r, r), at + QPointF(r, -r));
  } else if (style == 2) {
    lines.emplace_back(at + QPointF(-r, 0), at + QPointF(r, 0));
    lines.emplace_back(at + QPointF(0, -r), at + QPointF(0, r));
  }
}

void DrawSymbol(QPainter& painter, const QPointF& at, int style) {
  constexpr double r = 2.5;
  if (style == 3) {
    painter.drawEllipse(at, r, r);
  } else {
    painter.drawPoint(at);
  }
}

}  // namespace

TRot3D::TRot3D(QWidget* parent) : QWidget(ChildParent(parent)), TControl(this) {}

void TRot3D::Clear() {
  marks_.clear();
  update();
}

QPointF TRot3D::Project(double x, double y, double z) const {
  return CurrentProjection().Apply((x - origin_[0]) * scale_[0], (y - origin_[1]) * scale_[1],
                                   (z - origin_[2]) * scale_[2]);
}

TRot3D::Projection TRot3D::CurrentProjection() const {
  Projection projection;
  const double pixelsPerUnit = boundBoxSize_ > 0 ? magnification_ * Width() / boundBoxSize_ : 0.0;
  // The images of the three unit vectors give the rows of the turn, scaled to pixels.
  for (size_t column = 0; column < 3; ++column) {
    Vector v{};
    v[column] = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
      v = Rotate(v, axis, viewAngles_[static_cast<size_t>(axis)]);
    }
    projection.screenX[column] = v[0] * pixelsPerUnit;
    // Screen y grows downwards; the plot's y grows upwards.
    projection.screenY[column] = -v[1] * pixelsPerUnit;
  }
  projection.centre = QPointF(centre_);
  return projection;
}

void TRot3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Projection projection = CurrentProjection();
  const auto project = [&projection](const Vector& v) {
    return projection.Apply(v[0], v[1], v[2]);
  };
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
      painter.drawLine(project(a), project(b));
    }
  }
  painter.setPen(QPen(Qt::black, 1));
  const double axis = axSize_ / 2;
  const std::array<Vector, 3> ends = {Vector{axis, 0, 0}, Vector{0, axis, 0}, Vector{0, 0, axis}};
  const QPointF centre = project({0, 0, 0});
  for (size_t i = 0; i < ends.size(); ++i) {
    const QPointF end = project(ends[i]);
    painter.drawLine(centre, end);
    painter.drawText(end + QPointF(3, -3), QString::fromStdString(axisNames_[i]));
  }
  DrawMarks(painter, projection);
}

void TRot3D::DrawMarks(QPainter& painter, const Projection& projection) const {
  // A symbol drawn again on the same pixel in the same colour and style changes nothing, so each
  // pixel gets each kind of symbol once, however many marks project onto it; the lines of a
  // colour are drawn in one call.
  struct Kind {
    TColor color;
    int style;
    bool operator<(const Kind& other) const {
      return std::tie(color, style) < std::tie(other.color, other.style);
    }
  };
  // Symbols this far outside the control cannot reach into it.
  constexpr int kReach = 3;
  const QRect reachable = rect().adjusted(-kReach, -kReach, kReach, kReach);
  ClearUpperVectorHalves();
  const auto cells = static_cast<size_t>(reachable.width()) * reachable.height();
  std::map<Kind, std::vector<uint8_t>> drawnPixels;
  std::map<TColor, std::vector<QLineF>> lines;
  // Marks come in runs of one kind: the tables of the last kind are kept at hand.
  const TRot3DMark* previous = nullptr;
  std::vector<uint8_t>* drawn = nullptr;
  std::vector<QLineF>* kindLines = nullptr;
  for (const TRot3DMark& mark : marks_) {
    const QPointF at =
        projection.Apply((mark.X - origin_[0]) * scale_[0], (mark.Y - origin_[1]) * scale_[1],
                         (mark.Z - origin_[2]) * scale_[2]);
    const QPoint pixel = at.toPoint();
    if (pixel.x() < reachable.left() || pixel.x() > reachable.right() ||
        pixel.y() < reachable.top() || pixel.y() > reachable.bottom()) {
      continue;
    }
    if (previous == nullptr || previous->Color != mark.Color || previous->Style != mark.Style) {
      drawn = &drawnPixels[{mark.Color, mark.Style}];
      if (drawn->empty()) drawn->resize(cells, 0);
      kindLines = &lines[mark.Color];
      previous = &mark;
    }
    const size_t cell = static_cast<size_t>(pixel.y() - reachable.top()) * reachable.width() +
                        static_cast<size_t>(pixel.x() - reachable.left());
    if ((*drawn)[cell]) continue;
    (*drawn)[cell] = 1;
    if (mark.Style == 1 || mark.Style == 2) {
      AppendSymbolLines(*kindLines, QPointF(pixel), mark.Style);
    } else {
      painter.setPen(ToQColor(mark.Color));
      DrawSymbol(painter, QPointF(pixel), mark.Style);
    }
  }
  for (const auto& [color, colorLines] : lines) {
    painter.setPen(ToQColor(color));
    painter.drawLines(colorLines.data(), static_cast<int>(colorLines.size()));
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
