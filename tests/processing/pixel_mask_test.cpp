#include "processing/pixel_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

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

// A periodic motion whose lines repeat, more distinct lines than the table of recent ones holds,
// and lines leaving the picture: the polyline and the crosses cover exactly what each line and
// each cross drawn on its own covers.
TEST(PixelMask, PolylineAndCrossesCoverWhatEachLineDrawnAloneCovers) {
  constexpr int kWidth = 120;
  constexpr int kHeight = 90;
  std::vector<PixelPoint> points;
  for (int i = 0; i < 30000; ++i) {
    const double t = i * 0.05;
    const int far = i % 997 == 0 ? 400 : 1;  // now and then far outside
    points.push_back(
        {60 + static_cast<int>(std::lround(far * 70 * std::sin(1.3 * t))),
         45 + static_cast<int>(std::lround(50 * std::cos(t * (i < 15000 ? 1 : 1.01))))});
  }
  points.push_back({0, 0});
  points.push_back({0, 0});
  for (const int m : {0, 2}) {
    PixelMask each(kWidth, kHeight);
    for (size_t i = 1; i < points.size(); ++i) each.Line(points[i - 1], points[i]);
    for (const PixelPoint& p : points) {
      each.Line({p.X - m, p.Y - m}, {p.X + m + 1, p.Y + m + 1});
      each.Line({p.X - m, p.Y + m}, {p.X + m + 1, p.Y - m - 1});
    }
    // A mask used before, at another size, draws as a new one.
    PixelMask mask(7, 7);
    mask.Polyline(points);
    mask.Crosses(points, m);
    mask.Reset(kWidth, kHeight);
    mask.Polyline(points);
    mask.Crosses(points, m);
    EXPECT_EQ(mask.Pixels(), each.Pixels()) << "m = " << m;
  }
}

}  // namespace
}  // namespace tembrix
