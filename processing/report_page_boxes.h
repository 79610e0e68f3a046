// A report page as boxes that never overlap: the logo first, in its corner, then the title, the
// blocks of text, the compliance chart and the charts, each moved below what it would run into.
// What must give way shrinks, down to a floor: the compliance chart keeps a plot a reader can
// read, the charts keep most of their height, and a logo too large for the rest is drawn smaller.
#pragma once

#include <array>

namespace tembrix {

// A rectangle of the page in its pixels.
struct PageArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PageArea&) const = default;
  bool Empty() const { return width <= 0 || height <= 0; }
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Intersects(const PageArea& other) const {
    return !Empty() && !other.Empty() && left < other.Right() && other.left < Right() &&
           top < other.Bottom() && other.top < Bottom();
  }
};

// The page text in blocks that move as one.
enum class PageTextBlock {
  kTitle,
  kHeader,    // the header rows, and the time span below them (a page of spectra)
  kFileName,  // the file name and, in portrait, the device rows
  kResults,   // the results table, beside the header rows in landscape
  kNotes,     // the notes: below the header rows, beside them on a page of spectra
  kFooter,
};
inline constexpr int kPageTextBlocks = 6;

// Where each block of text stands when nothing is in its way; an empty area for a block the page
// does not have.
using PageTextAreas = std::array<PageArea, kPageTextBlocks>;

struct ReportPageFrame {
  int width = 0;
  int height = 0;
  int gap = 0;              // kept free between two boxes
  PageArea logo;            // at its corner and full size; empty without a logo
  PageArea compliance;      // where and how large it is wanted; empty without one
  int complianceFloor = 0;  // the least height it keeps
  PageArea charts;          // the charts' area when nothing pushes it down
  int chartsLowestTop = 0;  // how far down the charts may be pushed
};

struct ReportPageBoxes {
  PageArea logo;
  PageTextAreas text;
  PageArea compliance;
  PageArea charts;
};

// The frame of a page of `width` x `height` whose charts stand in `charts` and whose compliance
// chart is wanted at `compliance` (empty for none), with the floors every page keeps.
ReportPageFrame ReportPageFrameOf(int width, int height, int verticalUnit, const PageArea& charts,
                                  const PageArea& compliance);

ReportPageBoxes LayOutReportPage(const ReportPageFrame& frame, const PageTextAreas& text);

}  // namespace tembrix
