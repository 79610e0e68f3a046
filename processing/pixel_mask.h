// The pixels of a picture that a drawing of many lines covers, one byte per pixel, row after row.
// Lines of one colour and width drawn over each other show only their union, so a plot of half a
// million segments is drawn into the mask first and the picture is painted once from it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "processing/hodogram_window.h"

namespace tembrix {

class PixelMask {
 public:
  PixelMask(int width, int height);
  // No pixel covered, at the new size; the storage is kept, so a redraw allocates nothing.
  void Reset(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Covered(int x, int y) const;
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  // The pixels a line from `from` to `to` passes, the end point excluded (it belongs to the next
  // line): with s = max(|dx|, |dy|) steps, the pixels from + Round(k d / s) for k = 0 .. s - 1,
  // halves away from zero. Pixels outside the picture are left out.
  void Line(PixelPoint from, PixelPoint to);
  // The lines from each point to the next.
  void Polyline(std::span<const PixelPoint> points);
  // On each point a diagonal cross of 2 m + 1 pixels each way.
  void Crosses(std::span<const PixelPoint> points, int m);

 private:
  // Both ends of a line, each packed into 64 bits.
  struct Segment {
    uint64_t from = 0;
    uint64_t to = 0;
    bool operator==(const Segment&) const = default;
  };
  // The last lines of one hash, newest first: one cache line.
  struct alignas(64) SegmentBucket {
    std::array<Segment, 4> lines;
  };

  bool Inside(PixelPoint p) const;
  void LineInside(PixelPoint from, PixelPoint to);
  void LineClipped(PixelPoint from, PixelPoint to);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  // The lines drawn last, by a hash of their ends (see Polyline).
  std::vector<SegmentBucket> recentSegments_;
  // The points that have their cross, with a margin as wide as a cross reaches.
  std::vector<uint8_t> crossed_;
};

}  // namespace tembrix
