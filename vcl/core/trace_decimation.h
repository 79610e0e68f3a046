// A long trace reduced to what a line through all of its samples shows on a screen's pixel
// columns: where a column holds several samples, the line covers the range from their smallest to
// their largest value and enters and leaves the column at its first and last one. Those four are
// kept, in their order, with their exact values; everything between them would only be drawn over.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace tembrix {

struct TracePoint {
  double x;
  double y;
};

// How samples map onto the screen: the x of sample `index`, its horizontal pixel, and the x at
// a pixel.
template <class XOf, class PixelOf, class XAtPixel>
struct TraceMapping {
  XOf xOf;
  PixelOf pixelOf;
  XAtPixel xAtPixel;
};

// Appends to `points` the samples values[first .. last] that a line through all of them needs.
// Where a pixel column holds no more than four samples, they are kept as they are; the four kept
// of a fuller column stand on the column's centre, so that the line through them covers that one
// column, as the line through all of its samples does.
template <class XOf, class PixelOf, class XAtPixel>
void DecimateTrace(const float* values, int64_t first, int64_t last,
                   const TraceMapping<XOf, PixelOf, XAtPixel>& mapping,
                   std::vector<TracePoint>& points) {
  int64_t start = first;
  while (start <= last) {
    const double column = std::floor(mapping.pixelOf(start));
    int64_t lowest = start, highest = start, end = start + 1;
    for (; end <= last && std::floor(mapping.pixelOf(end)) == column; ++end) {
      if (values[end] < values[lowest]) lowest = end;
      if (values[end] > values[highest]) highest = end;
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
