// A long trace reduced to what a line through all of its samples shows on a screen's pixel
// columns: where a column holds several samples, the line covers the range from their smallest to
// their largest value and enters and leaves the column at its first and last one. Those four are
// kept, in their order, with their exact values; everything between them would only be drawn over.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tembrix {

struct TracePoint {
  double x;
  double y;
};

// How samples map onto the screen: the x of sample `index`, its horizontal pixel, and the x at
// a pixel. `monotone` promises that the pixel never falls as the index rises, as on a linear axis
// whose pixel is the first one plus the index's distance times a positive step.
template <class XOf, class PixelOf, class XAtPixel>
struct TraceMapping {
  XOf xOf;
  PixelOf pixelOf;
  XAtPixel xAtPixel;
  bool monotone = false;
};

// The first index after `start` (at most last + 1) whose sample lies in another pixel column than
// `column`. On a monotone mapping a column's samples are one run: its end is found from the width
// of the column before, doubled while the run goes on and halved back, mapping a few samples
// instead of every one. `width` carries that width from column to column.
template <class XOf, class PixelOf, class XAtPixel>
int64_t ColumnEnd(int64_t start, int64_t last, double column,
                  const TraceMapping<XOf, PixelOf, XAtPixel>& mapping, int64_t& width) {
  const auto inColumn = [&](int64_t index) { return std::floor(mapping.pixelOf(index)) == column; };
  if (!mapping.monotone) {
    int64_t end = start + 1;
    while (end <= last && inColumn(end)) ++end;
    return end;
  }
  // inColumn(inside) holds, and `outside` is past the column or past the last sample.
  int64_t inside = start;
  int64_t step = std::max<int64_t>(width, 1);
  int64_t outside = start + step;
  while (outside <= last && inColumn(outside)) {
    inside = outside;
    step *= 2;
    outside = inside + step;
  }
  outside = std::min(outside, last + 1);
  while (outside - inside > 1) {
    const int64_t middle = inside + (outside - inside) / 2;
    (inColumn(middle) ? inside : outside) = middle;
  }
  width = outside - start;
  return outside;
}

// Appends to `points` the samples values[first .. last] that a line through all of them needs.
// Where a pixel column holds no more than four samples, they are kept as they are; the four kept
// of a fuller column stand on the column's centre, so that the line through them covers that one
// column, as the line through all of its samples does.
template <class XOf, class PixelOf, class XAtPixel>
void DecimateTrace(const float* values, int64_t first, int64_t last,
                   const TraceMapping<XOf, PixelOf, XAtPixel>& mapping,
                   std::vector<TracePoint>& points) {
  int64_t start = first;
  int64_t width = 1;
  while (start <= last) {
    const double column = std::floor(mapping.pixelOf(start));
    const int64_t end = ColumnEnd(start, last, column, mapping, width);
    int64_t lowest = start, highest = start;
    for (int64_t index = start + 1; index < end; ++index) {
      if (values[index] < values[lowest]) lowest = index;
      if (values[index] > values[highest]) highest = index;
    }
    const int64_t final = end - 1;
    if (final - start < 4) {
      for (int64_t index = start; index <= final; ++index) {
        points.push_back({mapping.xOf(index), values[index]});
      }
    } else {
      const double centre = mapping.xAtPixel(column + 0.5);
      const int64_t earlier = lowest < highest ? lowest : highest;
      const int64_t later = lowest < highest ? highest : lowest;
      int64_t kept = start;
      points.push_back({centre, values[start]});
      for (const int64_t index : {earlier, later, final}) {
        if (index <= kept) continue;
        points.push_back({centre, values[index]});
        kept = index;
      }
    }
    start = end;
  }
}

}  // namespace tembrix
