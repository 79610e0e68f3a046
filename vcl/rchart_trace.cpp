/*
 * Draws a trace item as a plottable: a pen point followed by samples read through the item's
 * pointer into the caller's vector. The key and value ranges used for autoscaling come from the
 * pen point and the held samples. Each draw decimates again only when the key range, the axis
 * rect's width or the number of held samples changed since the last time. It then maps the kept
 * points to pixels, pulls far points in and draws one polyline. Selection is turned off, because
 * selectTest always returns -1.
 */
#include "vcl/rchart_trace.h"

#include <algorithm>
#include <cmath>

namespace tembrix {
namespace {

// Far outside points are pulled in to this many plot sizes beyond the plot, where the raster
// engine still draws them exactly; the part of a line that shows is then drawn the same.
constexpr double kFarOutside = 1000.0;

}  // namespace

// Without X or Y the pen point is (0, 0); the samples are copied as a struct, which copies the
// pointer, not the values.
RChartTrace::RChartTrace(QCPAxis* keyAxis, QCPAxis* valueAxis, const TRChartItem& item)
    : QCPAbstractPlottable(keyAxis, valueAxis),
      pen_{item.X.empty() ? 0.0 : item.X.front(), item.Y.empty() ? 0.0 : item.Y.front()},
      samples_(item.Samples) {}

double RChartTrace::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

// foundRange is always true: with no held samples the range is the pen's x alone, a range of no
// width.
QCPRange RChartTrace::getKeyRange(bool& foundRange, QCP::SignDomain) const {
  const int64_t held = samples_.Held();
  QCPRange range(pen_.x, pen_.x);
  if (held > 0) {
    range.expand(samples_.XOf(samples_.First));
    range.expand(samples_.XOf(samples_.First + held - 1));
  }
  foundRange = true;
  return range;
}

// Every held sample is scanned on each call, and non-finite values are skipped.
QCPRange RChartTrace::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
  QCPRange range(pen_.y, pen_.y);
  const int64_t held = samples_.Held();
  for (int64_t i = 0; i < held; ++i) {
    const double value = (*samples_.Values)[samples_.First + i];
    if (std::isfinite(value)) range.expand(value);
  }
  foundRange = true;
  return range;
}

void RChartTrace::Decimate(const QCPAxis& keyAxis) {
  shown_.clear();
  const int64_t held = samples_.Held();
  shownRange_ = keyAxis.range();
  shownLength_ = keyAxis.axisRect()->width();
  shownHeld_ = held;
  int64_t first = samples_.First;
  int64_t last = first + held - 1;
  // Only the samples in the shown range, with one more on either side for the lines that leave it.
  if (samples_.Dx > 0 && held > 0) {
    // Inverts XOf, with i = (x - X0) / Dx + OriginIndex. For example, X0 = 0, Dx = 0.5 and a range
    // of 1 to 2 give 2 and 4, widened to indices 1 and 5 within the held ones.
    const double lowest = (shownRange_.lower - samples_.X0) / samples_.Dx + samples_.OriginIndex;
    const double highest = (shownRange_.upper - samples_.X0) / samples_.Dx + samples_.OriginIndex;
    first = static_cast<int64_t>(std::clamp<double>(std::floor(lowest) - 1, first, last));
    last = static_cast<int64_t>(std::clamp<double>(std::ceil(highest) + 1, first, last));
  }
  // The segment from the pen point is kept only when the window starts at the first sample.
  if (first == samples_.First) shown_.push_back(pen_);
  if (held <= 0) return;
  const auto xOf = [this](int64_t index) { return samples_.XOf(index); };
  const float* values = samples_.Values->data();
  const auto xAtPixel = [&keyAxis](double pixel) { return keyAxis.pixelToCoord(pixel); };
  // On a linear axis the pixels advance evenly, so each pixel is computed from one step. The last
  // flag tells whether pixels rise with the index, which is false on a reversed axis or with Dx of
  // 0 or below.
  if (keyAxis.scaleType() == QCPAxis::stLinear) {
    const double firstPixel = keyAxis.coordToPixel(xOf(first));
    const double pixelsPerSample = keyAxis.coordToPixel(xOf(first + 1)) - firstPixel;
    const auto pixelOf = [&](int64_t index) {
      return firstPixel + static_cast<double>(index - first) * pixelsPerSample;
    };
    DecimateTrace(values, first, last, TraceMapping{xOf, pixelOf, xAtPixel, pixelsPerSample > 0},
                  shown_);
  } else {
    // On a logarithmic axis each sample's pixel is computed by the axis.
    const auto pixelOf = [&](int64_t index) { return keyAxis.coordToPixel(xOf(index)); };
    DecimateTrace(values, first, last, TraceMapping{xOf, pixelOf, xAtPixel}, shown_);
  }
}

void RChartTrace::draw(QCPPainter* painter) {
  const QCPAxis* keyAxis = mKeyAxis.data();
  const QCPAxis* valueAxis = mValueAxis.data();
  if (keyAxis == nullptr || valueAxis == nullptr) return;
  if (keyAxis->range() != shownRange_ || keyAxis->axisRect()->width() != shownLength_ ||
      samples_.Held() != shownHeld_) {
    Decimate(*keyAxis);
  }
  const QRect plot = keyAxis->axisRect()->rect();
  // For example, an 800 by 600 plot gives a margin of 800000 pixels on every side.
  const double margin = kFarOutside * std::max(plot.width(), plot.height());
  const auto limit = [margin](double pixel, double low, double high) {
    return std::clamp(pixel, low - margin, high + margin);
  };
  pixels_.clear();
  pixels_.reserve(static_cast<qsizetype>(shown_.size()));
  for (const TracePoint& point : shown_) {
    const QPointF pixel = coordsToPixels(point.x, point.y);
    // NaN samples, or values a log axis cannot map, are dropped, so the polyline joins the points
    // on either side of them.
    if (!std::isfinite(pixel.x()) || !std::isfinite(pixel.y())) continue;
    pixels_.push_back(QPointF(limit(pixel.x(), plot.left(), plot.right()),
                              limit(pixel.y(), plot.top(), plot.bottom())));
  }
  // A pen point alone, or a single visible point, draws nothing.
  if (pixels_.size() < 2) return;
  applyDefaultAntialiasingHint(painter);
  painter->setPen(mPen);
  painter->setBrush(Qt::NoBrush);
  painter->drawPolyline(pixels_);
}

void RChartTrace::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(mPen);
  painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

}  // namespace tembrix
