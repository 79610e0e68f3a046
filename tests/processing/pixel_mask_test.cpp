#include "processing/pixel_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace tembrix {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels CoveredPixels(const PixelMask& mask) {
  Pixels covered;
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      if (mask.Covered(x, y)) covered.insert({x, y});
    }
  }
  return covered;
}

// The line as its definition gives it: from + Round(k d / s), halves away from zero, k < s.
Pixels DefinedLine(PixelPoint from, PixelPoint to, int width, int height) {
  Pixels pixels;
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int k = 0; k < steps; ++k) {
    const int x = from.X + static_cast<int>(std::lround(static_cast<double>(k) * dx / steps));
    const int y = from.Y + static_cast<int>(std::lround(static_cast<double>(k) * dy / steps));
    if (x >= 0 && y >= 0 && x < width && y < height) pixels.insert({x, y});
  }
  return pixels;
}

TEST(PixelMask, LinesCoverTheirDefinedPixelsWithoutTheEndPoint) {
  const std::pair<PixelPoint, PixelPoint> lines[] = {
      {{2, 3}, {17, 9}},     {{17, 9}, {2, 3}},  {{5, 5}, {5, 19}},    {{10, 2}, {4, 4}},
      {{0, 0}, {19, 19}},    {{3, 18}, {12, 1}}, {{-30, 7}, {50, 12}},  // through, from outside
      {{-5, -40}, {25, 60}}, {{8, 8}, {8, 8}},   {{7, 3}, {8, 4}},     {{19, 0}, {0, 19}},
      {{19, 19}, {0, 4}}};  // corner to corner, both directions negative
  for (const auto& [from, to] : lines) {
    PixelMask mask(20, 20);
    mask.Line(from, to);
    EXPECT_EQ(CoveredPixels(mask), DefinedLine(from, to, 20, 20))
        << from.X << "," << from.Y << " -> " << to.X << "," << to.Y;
  }
}

TEST(PixelMask, FarAwayLinesCostNothingAndCoverNothing) {
  PixelMask mask(20, 20);
  mask.Line({-10000000, 5}, {-9000000, 6});
  mask.Line({5, 10000000}, {6, -10000000});  // crosses the picture over two million steps
  const Pixels covered = CoveredPixels(mask);
  EXPECT_EQ(covered, DefinedLine({5, 10000000}, {6, -10000000}, 20, 20));
  EXPECT_EQ(covered.size(), 20u);
  EXPECT_TRUE(CoveredPixels(PixelMask(0, 0)).empty());
}

}  // namespace
}  // namespace tembrix
