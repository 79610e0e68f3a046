#include "processing/pixel_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tembrix {

namespace {

// Room for the lines of a few thousand samples, a period of most periodic motions, in a table
// that stays in a core's cache.
constexpr int kSegmentBucketBits = 10;

uint64_t Packed(PixelPoint p) {
  return (uint64_t{static_cast<uint32_t>(p.X)} << 32) | static_cast<uint32_t>(p.Y);
}

}  // namespace

PixelMask::PixelMask(int width, int height) { Reset(width, height); }

void PixelMask::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

bool PixelMask::Covered(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return pixels_[static_cast<size_t>(y) * width_ + x] != 0;
}

bool PixelMask::Inside(PixelPoint p) const {
  return p.X >= 0 && p.Y >= 0 && p.X < width_ && p.Y < height_;
}

void PixelMask::Line(PixelPoint from, PixelPoint to) {
  if (Inside(from) && Inside(to)) {
    LineInside(from, to);
  } else {
    LineClipped(from, to);
  }
}

void PixelMask::Polyline(std::span<const PixelPoint> points) {
  // A line drawn again covers nothing new, and a periodic motion draws the same lines once per
  // period: each line is looked up among the recent ones first and drawn only when it is not
  // there. Its bucket (a multiplicative hash of its ends) keeps the last few lines of that hash,
  // so lines that share a bucket do not push each other out every period. An empty entry is the
  // line from (0, 0) to itself, which covers nothing anyway.
  recentSegments_.assign(size_t{1} << kSegmentBucketBits, SegmentBucket{});
  for (size_t i = 1; i < points.size(); ++i) {
    const Segment segment{Packed(points[i - 1]), Packed(points[i])};
    const uint64_t hash = (segment.from * 0x9E3779B97F4A7C15u) ^ (segment.to * 0xC2B2AE3D27D4EB4Fu);
    std::array<Segment, 4>& recent = recentSegments_[hash >> (64 - kSegmentBucketBits)].lines;
    if (std::find(recent.begin(), recent.end(), segment) != recent.end()) continue;
    std::copy_backward(recent.begin(), recent.end() - 1, recent.end());
    recent.front() = segment;
    Line(points[i - 1], points[i]);
  }
}

// Each line ends one step past the far corner, which a line does not draw. A cross drawn again on
// the same pixel changes nothing, and the pixels far enough outside the picture cannot reach it:
// each pixel gets its cross once.
void PixelMask::Crosses(std::span<const PixelPoint> points, int m) {
  const int reach = m + 1;
  const int spanX = width_ + 2 * reach;
  const int spanY = height_ + 2 * reach;
  crossed_.assign(static_cast<size_t>(spanX) * spanY, 0);
  for (const PixelPoint& p : points) {
    const int x = p.X + reach;
    const int y = p.Y + reach;
    if (x < 0 || y < 0 || x >= spanX || y >= spanY) continue;
    uint8_t& done = crossed_[static_cast<size_t>(y) * spanX + x];
    if (done != 0) continue;
    done = 1;
    Line({p.X - m, p.Y - m}, {p.X + m + 1, p.Y + m + 1});
    Line({p.X - m, p.Y + m}, {p.X + m + 1, p.Y - m - 1});
  }
}

// Both ends inside, so every pixel is: the walk moves through the array by strides, and the
// rounding starts at k = 0 without a division.
void PixelMask::LineInside(PixelPoint from, PixelPoint to) {
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const ptrdiff_t xStride = dx < 0 ? -1 : 1;
  const ptrdiff_t yStride = dy < 0 ? -ptrdiff_t{width_} : ptrdiff_t{width_};
  const ptrdiff_t majorStride = alongX ? xStride : yStride;
  const ptrdiff_t minorStride = alongX ? yStride : xStride;
  const int increment = 2 * (alongX ? std::abs(dy) : std::abs(dx));
  const int divisor = 2 * steps;
  int remainder = steps;
  uint8_t* pixel = pixels_.data() + static_cast<size_t>(from.Y) * width_ + from.X;
  for (int k = 0; k < steps; ++k) {
    *pixel = 1;
    pixel += majorStride;
    remainder += increment;
    // Without a branch: the minor steps follow no pattern a predictor could learn.
    const bool minorStep = remainder >= divisor;
    pixel += minorStep ? minorStride : 0;
    remainder -= minorStep ? divisor : 0;
  }
}

void PixelMask::LineClipped(PixelPoint from, PixelPoint to) {
  const int64_t dx = int64_t{to.X} - from.X;
  const int64_t dy = int64_t{to.Y} - from.Y;
  const int64_t steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  // The major axis moves one pixel per step; the minor one by Round(k |d| / steps), kept as a
  // running quotient and remainder of (2 k |d| + steps) / (2 steps).
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int64_t major0 = alongX ? from.X : from.Y;
  const int64_t minor0 = alongX ? from.Y : from.X;
  const int64_t majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorDelta = alongX ? dy : dx;
  const int64_t minorSign = minorDelta < 0 ? -1 : 1;
  const int64_t minorSize = std::abs(minorDelta);
  const int64_t majorExtent = alongX ? width_ : height_;
  const int64_t minorExtent = alongX ? height_ : width_;
  // The steps whose major coordinate lies inside the picture; the minor one is tested per pixel.
  int64_t first = 0;
  int64_t last = steps - 1;
  if (majorSign > 0) {
    first = std::max(first, -major0);
    last = std::min(last, majorExtent - 1 - major0);
  } else {
    first = std::max(first, major0 - (majorExtent - 1));
    last = std::min(last, major0);
  }
  if (first > last) return;
  const int64_t divisor = 2 * steps;
  int64_t numerator = 2 * first * minorSize + steps;
  int64_t quotient = numerator / divisor;
  int64_t remainder = numerator % divisor;
  const int64_t increment = 2 * minorSize;
  for (int64_t k = first; k <= last; ++k) {
    const int64_t major = major0 + majorSign * k;
    const int64_t minor = minor0 + minorSign * quotient;
    if (minor >= 0 && minor < minorExtent) {
      const int64_t x = alongX ? major : minor;
      const int64_t y = alongX ? minor : major;
      pixels_[static_cast<size_t>(y * width_ + x)] = 1;
    }
    remainder += increment;
    if (remainder >= divisor) {
      ++quotient;
      remainder -= divisor;
    }
  }
}

}  // namespace tembrix
