// The pixels of a picture that a drawing of many lines covers, one byte per pixel, row after row.
// Lines of one colour and width drawn over each other show only their union, so a plot of half a
// million segments is drawn into the mask first and the picture is painted once from it.
#pragma once

#include <cstdint>
#include <vector>

#include "processing/hodogram_window.h"

namespace tembrix {

class PixelMask {
 public:
  PixelMask(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Covered(int x, int y) const;
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  // The pixels a line from `from` to `to` passes, the end point excluded (it belongs to the next
  // line): with s = max(|dx|, |dy|) steps, the pixels from + Round(k d / s) for k = 0 .. s - 1,
  // halves away from zero. Pixels outside the picture are left out.
  void Line(PixelPoint from, PixelPoint to);

 private:
  bool Inside(PixelPoint p) const;
  void LineInside(PixelPoint from, PixelPoint to);
  void LineClipped(PixelPoint from, PixelPoint to);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace tembrix
