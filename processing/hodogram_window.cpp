#include "processing/hodogram_window.h"

#include <algorithm>
#include <cmath>

#include "vcl/core/number_format.h"

namespace tembrix {

namespace {

// Pixels this far off the plot are off it whatever the picture's size; keeping them there keeps
// the coordinates inside int.
constexpr double kFarPixel = 1e7;

int PixelOf(double centre, double offset) {
  return static_cast<int>(std::clamp(centre + std::nearbyint(offset), -kFarPixel, kFarPixel));
}

}  // namespace

std::optional<HodogramWindow> HodogramTimeWindow(const HodogramRequest& request) {
  const double dt = request.TimeIncrement;
  if (!(dt > 0.0)) return std::nullopt;
  const bool plane = request.Plot == HodogramPlot::kPlane;
  double start = 1.0;
  double length = 0.0;  // ms
  if (request.Part) {
    length = request.PartSeconds * 1000.0;
    start =
        static_cast<double>(Trunc(1000.0 * (request.CursorSeconds - request.TimeDelay) / dt)) + 1;
  } else if (plane) {
    start = request.FirstSelectedSample;
    length = (request.NumberOfSelectedSamples - 1.0) * dt;
  } else {
    length = (request.NumberOfSamples - 1.0) * dt;
  }
  start = std::max(start, 1.0);
  const double count = static_cast<double>(Round(length / dt));
  if (count <= 0.0 || (!plane && length <= 0.0)) return std::nullopt;
  HodogramWindow window;
  window.Count = static_cast<int32_t>(std::min<double>(count, kMaxHodogramWindow));
  window.FirstIndex = static_cast<int64_t>(start);
  if (request.Part && plane) window.FirstIndex -= window.Count / 2;
  if (request.Part) window.Step = std::max(window.Count / std::max(request.MaxPoints, 1), 1);
  return window;
}

void FillWindowSamples(const std::vector<float>& trace, int32_t numberOfSamples,
                       const HodogramWindow& window, std::vector<float>& work) {
  work.assign(static_cast<size_t>(window.Count) + 1, 0.0f);
  const int64_t lastHeld =
      std::min<int64_t>(numberOfSamples, static_cast<int64_t>(trace.size()) - 1);
  // The window points whose sample lies in 1 .. lastHeld; the others stay 0.
  const int64_t firstPoint = std::max<int64_t>(1, 2 - window.FirstIndex);
  const int64_t lastPoint = std::min<int64_t>(window.Count, lastHeld - window.FirstIndex + 1);
  if (firstPoint > lastPoint) return;
  std::copy_n(trace.begin() + (window.FirstIndex + firstPoint - 1), lastPoint - firstPoint + 1,
              work.begin() + firstPoint);
}

float LargestMagnitude(const std::vector<float>& samples, int32_t count) {
  float largest = 0.0f;
  for (int32_t i = 1; i <= count; ++i) largest = std::max(largest, std::fabs(samples[i]));
  return largest;
}

std::vector<PixelPoint> PlanePixels(const std::vector<float>& a, const std::vector<float>& b,
                                    const HodogramWindow& window, int cx, int cy, double scale) {
  std::vector<PixelPoint> points;
  points.reserve(static_cast<size_t>(window.Count / window.Step) + 1);
  for (int32_t i = window.Step; i <= window.Count; i += window.Step) {
    const PixelPoint point{PixelOf(cx, a[i] * scale), PixelOf(cy, -(b[i] * scale))};
    if (points.empty() || !(points.back() == point)) points.push_back(point);
  }
  return points;
}

}  // namespace tembrix
