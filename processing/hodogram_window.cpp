#include "processing/hodogram_window.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "vcl/core/number_format.h"
#include "vcl/core/vector_state.h"

namespace tembrix {

namespace {

// Pixels this far off the plot are off it whatever the picture's size; keeping them there keeps
// the coordinates inside int.
constexpr double kFarPixel = 1e7;

// Adding and taking away 1.5 * 2^52 leaves a double rounded to an integer, halves to even, in
// the default rounding mode; far cheaper than a library call per point.
constexpr double kRoundingShift = 6755399441055744.0;

// Two lanes of the baseline instruction set: the points' pixels are found two at a time.
using Doubles = double __attribute__((vector_size(2 * sizeof(double))));
using Ints = int32_t __attribute__((vector_size(2 * sizeof(int32_t))));

// centre + Round(offset) for both lanes, halves to even. The clamp is a comparison and a select,
// which leave a value that is not a number as it is, like a scalar comparison would.
Ints PixelsOf(double centre, Doubles offsets) {
  const Doubles far = {kFarPixel, kFarPixel};
  const Doubles shift = {kRoundingShift, kRoundingShift};
  offsets = offsets < -far ? -far : offsets;
  offsets = offsets > far ? far : offsets;
  return __builtin_convertvector(centre + ((offsets + shift) - shift), Ints);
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
  // Only the points outside the record are zeroed: a re-plot of a long window writes each element
  // once.
  work.resize(static_cast<size_t>(window.Count) + 1);
  work[0] = 0.0f;
  const int64_t lastHeld =
      std::min<int64_t>(numberOfSamples, static_cast<int64_t>(trace.size()) - 1);
  // The window points whose sample lies in 1 .. lastHeld.
  const int64_t firstPoint = std::max<int64_t>(1, 2 - window.FirstIndex);
  const int64_t lastPoint = std::min<int64_t>(window.Count, lastHeld - window.FirstIndex + 1);
  if (firstPoint > lastPoint) {
    std::fill(work.begin() + 1, work.end(), 0.0f);
    return;
  }
  std::fill(work.begin() + 1, work.begin() + firstPoint, 0.0f);
  std::copy_n(trace.begin() + (window.FirstIndex + firstPoint - 1), lastPoint - firstPoint + 1,
              work.begin() + firstPoint);
  std::fill(work.begin() + lastPoint + 1, work.end(), 0.0f);
}

const std::vector<float>& WindowSamples(const std::vector<float>& trace, int32_t numberOfSamples,
                                        const HodogramWindow& window, std::vector<float>& work) {
  const bool heldFromStart = window.FirstIndex == 1 && window.Count <= numberOfSamples &&
                             static_cast<size_t>(window.Count) < trace.size();
  if (heldFromStart) return trace;
  FillWindowSamples(trace, numberOfSamples, window, work);
  return work;
}

std::span<const PixelPoint> PlanePixels(const std::vector<float>& a, const std::vector<float>& b,
                                        const HodogramWindow& window, int cx, int cy, double scale,
                                        std::vector<PixelPoint>& store) {
  ClearUpperVectorHalves();
  const size_t count = static_cast<size_t>(window.Count / window.Step);
  if (store.size() < count) store.resize(count);
  PixelPoint* const points = store.data();
  // A run of points on one pixel is shrunk to one point as the points are found: every point is
  // written, the count moves on only past a new pixel, so a run costs no branch.
  size_t kept = 0;
  PixelPoint previous{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  const auto keep = [&](PixelPoint point) {
    points[kept] = point;
    kept += (point.X != previous.X) | (point.Y != previous.Y);
    previous = point;
  };
  // Two points per step in vector registers; an odd count's last point is found as a pair with
  // itself.
  const size_t step = static_cast<size_t>(window.Step);
  const float* const aDrawn = a.data() + step;
  const float* const bDrawn = b.data() + step;
  for (size_t j = 0; j < count; j += 2) {
    const bool pair = j + 1 < count;
    const size_t first = j * step;
    const size_t second = pair ? first + step : first;
    const Doubles across = {aDrawn[first], aDrawn[second]};
    const Doubles up = {bDrawn[first], bDrawn[second]};
    const Ints x = PixelsOf(cx, across * scale);
    const Ints y = PixelsOf(cy, -(up * scale));
    keep({x[0], y[0]});
    if (pair) keep({x[1], y[1]});
  }
  return {points, kept};
}

}  // namespace tembrix
