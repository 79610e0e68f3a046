#include "processing/report_page_boxes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tembrix {
namespace {

// The logo shrinks in these steps, in percent of its size, until the rest of the page fits.
constexpr int kLogoShrinkStep = 5;
// The least share of the page's height the compliance chart keeps: its plot stays readable.
constexpr int kComplianceFloorShare = 6;
// The least width the compliance chart keeps beside text, in percent of the width it wants.
constexpr int kComplianceWidthFloor = 75;
// The charts give their height to the text above them in quarters: one, then up to three.
constexpr int kChartsGivingShare = 4;

constexpr int Index(PageTextBlock block) { return static_cast<int>(block); }

// `box` moved down below every placed box it would run into.
PageArea BelowOthers(PageArea box, const std::vector<PageArea>& placed, int gap) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const PageArea& other : placed) {
      if (box.Intersects(other)) {
        box.top = other.Bottom() + gap;
        moved = true;
      }
    }
  }
  return box;
}

// `box` clear of every placed box: narrowed from the left beside one that reaches into it from
// the left, as long as it keeps `leastWidth`, else moved below it.
PageArea BesideOrBelowOthers(PageArea box, const std::vector<PageArea>& placed, int gap,
                             int leastWidth) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const PageArea& other : placed) {
      if (!box.Intersects(other)) continue;
      const int right = box.Right();
      if (other.left < box.left && other.Right() + gap <= right - leastWidth) {
        box.left = other.Right() + gap;
        box.width = right - box.left;
      } else {
        box.top = other.Bottom() + gap;
      }
      moved = true;
    }
  }
  return box;
}

// The logo at `percent` of its size, in its corner: a logo in the right corner ends at the page's
// right edge, one in the left corner begins at 0.
PageArea ShrunkLogo(const PageArea& logo, int percent) {
  if (logo.Empty() || percent <= 0) return {};
  PageArea shrunk = logo;
  shrunk.width = std::max(1, logo.width * percent / 100);
  shrunk.height = std::max(1, logo.height * percent / 100);
  if (logo.left != 0) shrunk.left = logo.Right() - shrunk.width;
  return shrunk;
}

// The title centred beside the logo when it fits there, else centred below it.
PageArea TitleClearOfLogo(PageArea title, const PageArea& logo, int pageWidth, int gap) {
  if (!title.Intersects(logo)) return title;
  const bool logoRight = logo.left != 0;
  const int freeLeft = logoRight ? 0 : logo.Right() + gap;
  const int freeRight = logoRight ? logo.left - gap : pageWidth;
  if (title.width <= freeRight - freeLeft) {
    title.left = freeLeft + (freeRight - freeLeft - title.width) / 2;
  } else {
    title.top = logo.Bottom() + gap;
  }
  return title;
}

bool OnSheet(const PageArea& box, const ReportPageFrame& frame) {
  return box.Empty() || (box.left >= 0 && box.top >= 0 && box.Right() <= frame.width &&
                         box.Bottom() <= frame.height);
}

// The page with the logo `logo`; none when it breaks a floor or leaves the sheet, unless `force`.
std::optional<ReportPageBoxes> Flow(const ReportPageFrame& frame, const PageTextAreas& text,
                                    const PageArea& logo, bool force) {
  ReportPageBoxes boxes;
  boxes.logo = logo;
  const int gap = frame.gap;
  std::vector<PageArea> placed;
  if (!logo.Empty()) placed.push_back(logo);
  PageArea& title = boxes.text[Index(PageTextBlock::kTitle)];
  title = TitleClearOfLogo(text[Index(PageTextBlock::kTitle)], logo, frame.width, gap);
  placed.push_back(title);
  int textBottom = title.Bottom();
  for (const PageTextBlock block : {PageTextBlock::kHeader, PageTextBlock::kFileName,
                                    PageTextBlock::kNotes, PageTextBlock::kResults}) {
    const PageArea& wanted = text[Index(block)];
    if (wanted.Empty()) continue;
    PageArea& box = boxes.text[Index(block)];
    box = BelowOthers(wanted, placed, gap);
    placed.push_back(box);
    textBottom = std::max(textBottom, box.Bottom());
  }
  const PageArea& footer = text[Index(PageTextBlock::kFooter)];
  boxes.text[Index(PageTextBlock::kFooter)] = footer;

  int chartsTop = std::max(frame.charts.top, textBottom + gap);
  // The charts span the page: whatever the logo's shape, they begin below it.
  if (!logo.Empty() && logo.left < frame.charts.Right() && frame.charts.left < logo.Right()) {
    chartsTop = std::max(chartsTop, logo.Bottom() + gap);
  }
  if (!frame.compliance.Empty()) {
    PageArea& compliance = boxes.compliance;
    compliance = BesideOrBelowOthers(frame.compliance, placed, gap,
                                     frame.compliance.width * kComplianceWidthFloor / 100);
    const int floor = std::min(frame.complianceFloor, frame.compliance.height);
    compliance.height = std::min(compliance.height, chartsTop - gap - compliance.top);
    if (compliance.height < floor) {
      compliance.height = floor;
      chartsTop = compliance.Bottom() + gap;
    }
  }
  int chartsBottom = frame.charts.Bottom();
  if (!footer.Empty() && footer.top < chartsBottom + gap) chartsBottom = footer.top - gap;
  boxes.charts = frame.charts;
  boxes.charts.top = chartsTop;
  boxes.charts.height = std::max(0, chartsBottom - chartsTop);
  if (force) return boxes;
  if (chartsTop > frame.chartsLowestTop) return std::nullopt;
  for (const PageArea& box : boxes.text) {
    if (!OnSheet(box, frame)) return std::nullopt;
  }
  if (!OnSheet(boxes.logo, frame) || !OnSheet(boxes.compliance, frame)) return std::nullopt;
  return boxes;
}

}  // namespace

ReportPageFrame ReportPageFrameOf(int width, int height, int verticalUnit, const PageArea& charts,
                                  const PageArea& compliance) {
  return {.width = width,
          .height = height,
          .gap = verticalUnit / 4,
          .logo = {},
          .compliance = compliance,
          .complianceFloor = height / kComplianceFloorShare,
          .charts = charts,
          .chartsLowestTop = charts.top + charts.height / kChartsGivingShare};
}

ReportPageBoxes LayOutReportPage(const ReportPageFrame& frame, const PageTextAreas& text) {
  // The logo gives way first: it is drawn smaller until the rest of the page fits. Where even
  // its smallest size leaves too little room, the charts give more of their height.
  ReportPageFrame giving = frame;
  for (const int kept : {kChartsGivingShare, 2, 1}) {
    const int lowestTop = frame.charts.Bottom() - frame.charts.height * kept / kChartsGivingShare;
    giving.chartsLowestTop = std::max(frame.chartsLowestTop, lowestTop);
    for (int percent = 100; percent > 0; percent -= kLogoShrinkStep) {
      if (auto boxes = Flow(giving, text, ShrunkLogo(frame.logo, percent), false)) return *boxes;
    }
  }
  // Text taller than the sheet: it flows on as it is; a text never takes the logo away.
  return *Flow(frame, text, ShrunkLogo(frame.logo, kLogoShrinkStep), true);
}

}  // namespace tembrix
