// A report page laid out as boxes: whatever the page shows, in whichever orientation, with the
// logo in either corner at any size, no two boxes overlap and every box lies on the sheet.
#include "processing/report_page_boxes.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "processing/report_captions.h"
#include "processing/report_layout.h"
#include "processing/report_page_text.h"
#include "recording_surface.h"

namespace tembrix {
namespace {

// kEvent and kPeakData show only event charts, kFFT only spectra, and kBoth both; kPeakData also
// sets the peak-data flag.
enum class PageKind { kEvent, kFFT, kBoth, kPeakData };

// Cut to at most 200 characters for the client and the second note.
const std::string kLongText =
    "Long-term monitoring of the north wall during the excavation of the second basement level, "
    "with the geophone fixed to the foundation slab, reading every vibration event above 0.1 mm/s";

// A page with header values and every result row, whose text takes the most room; with
// `longTexts` a note, the client and the file name of 200 characters.
ReportPageContent Page(PageKind kind, bool landscape, bool longTexts) {
  ReportPageContent page;
  SetDefaultReportCaptions(page.captions);
  page.landscape = landscape;
  // The screen page size that ScreenReportLayout gives, swapped for landscape.
  page.geometry = {.width = landscape ? 935 : 667, .height = landscape ? 667 : 935};
  page.withEvent = kind != PageKind::kFFT;
  page.withFFT = kind == PageKind::kFFT || kind == PageKind::kBoth;
  page.peakData = kind == PageKind::kPeakData;
  page.numberOfSamples = 2;
  page.sampleTimes = {0, 41000.5, 41001.5};
  page.fileName = "2019-05-03_quarry-north-monitor-0001.seg2";
  page.headerDate = "07.01.2013";
  page.headerDeviceName = "VIPA 15";
  page.headerDeviceSerialNo = "01-0000912a3";
  page.headerLocation = "Bridge over the river";
  page.headerClient = "Client OTHERX";
  page.notes = {"first note", "second note", "third note", "", ""};
  if (longTexts) {
    // 195 characters plus the extension make a file name of 200.
    page.fileName = std::string(195, 'f') + ".seg2";
    page.headerClient = kLongText.substr(0, 200);
    page.notes[1] = kLongText.substr(0, 200);
  }
  // Every optional result row is shown, so the results box is as tall as these contents allow.
  page.kbValues = page.rmsValues = page.showDinBands = true;
  page.results.peakValues = {12.125, -81.25, 1234.5};
  page.printDate = "14.12.2026";
  return page;
}

// A named page area, so a failure says which box broke a rule.
struct Box {
  const char* name;
  PageArea area;
};

// All laid-out boxes in a fixed order; the pairwise check below compares each with every later
// one.
std::vector<Box> Boxes(const ReportPageBoxes& boxes) {
  return {{"logo", boxes.logo},         {"title", boxes.text[0]},         {"header", boxes.text[1]},
          {"file name", boxes.text[2]}, {"results", boxes.text[3]},       {"notes", boxes.text[4]},
          {"footer", boxes.text[5]},    {"compliance", boxes.compliance}, {"charts", boxes.charts}};
}

// A logo's size at 100 percent.
struct LogoShape {
  const char* name;
  int width;
  int height;
};

// Sweeps every page kind, orientation, text length, font size, logo shape and side, and logo scale
// from 50 to 500 percent, checking the layout rules for each combination.
TEST(ReportPageBoxes, NoTwoBoxesMeetAllLieOnTheSheetAndEveryTextIsWholeInItsBox) {
  const std::array<LogoShape, 3> shapes{
      {{"wide", 300, 100}, {"square", 100, 100}, {"tall", 60, 300}}};
  for (const PageKind kind :
       {PageKind::kEvent, PageKind::kFFT, PageKind::kBoth, PageKind::kPeakData}) {
    for (const bool landscape : {false, true}) {
      const ReportScreenLayout layout =
          ScreenReportLayout({.landscape = landscape,
                              .withEvent = kind != PageKind::kFFT,
                              .withFFT = kind == PageKind::kFFT || kind == PageKind::kBoth});
      // The compliance area the screen layout wants, or an empty area when it places none, which
      // also turns off the compliance check below.
      const PageArea wantedCompliance =
          layout.compliance.placed ? PageArea{layout.compliance.left, layout.compliance.top,
                                              layout.compliance.width, layout.compliance.height}
                                   : PageArea{};
      const int W = layout.pageWidth;
      const int H = layout.pageHeight;
      for (const bool longTexts : {false, true}) {
        const ReportPageContent content = Page(kind, landscape, longTexts);
        for (const int fontSize : {8, 10, 12, 14}) {
          RecordingSurface measure;
          measure.SetFontSize(fontSize);
          // Measured once per font size, before any logo is set, and shared by all logo cases.
          const PageTextAreas text = MeasureReportPageText(measure, content);
          for (const LogoShape& shape : shapes) {
            for (const bool right : {false, true}) {
              for (int percent = 50; percent <= 500; percent += 50) {
                const std::string where =
                    "kind " + std::to_string(static_cast<int>(kind)) +
                    (landscape ? " landscape " : " portrait ") + (longTexts ? "long " : "") +
                    std::to_string(fontSize) + " pt, " + shape.name + " logo" +
                    (right ? " right " : " left ") + std::to_string(percent) + " %";
                // A new frame for each case, since the logo is written into it below.
                ReportPageFrame frame = ReportPageFrameOf(W, H, layout.verticalUnit,
                                                          ChartRowsArea(layout), wantedCompliance);
                // Scaled by percent and put in the top left or top right corner; at 500 percent
                // the wide logo is 1500 wide, more than the page, so the layout has to shrink it
                // to pass.
                const int w = shape.width * percent / 100;
                frame.logo = {right ? W - w : 0, 0, w, shape.height * percent / 100};
                const ReportPageBoxes boxes = LayOutReportPage(frame, text);
                const std::vector<Box> all = Boxes(boxes);
                for (size_t i = 0; i < all.size(); ++i) {
                  const PageArea& a = all[i].area;
                  // Empty areas are exempt from the on-sheet rule.
                  EXPECT_TRUE(a.Empty() ||
                              (a.left >= 0 && a.top >= 0 && a.Right() <= W && a.Bottom() <= H))
                      << where << ": " << all[i].name << " leaves the sheet";
                  // Each pair is checked once, since j starts after i.
                  for (size_t j = i + 1; j < all.size(); ++j) {
                    EXPECT_FALSE(a.Intersects(all[j].area))
                        << where << ": " << all[i].name << " meets " << all[j].name;
                  }
                }
                EXPECT_FALSE(boxes.logo.Empty()) << where << ": the logo is kept, if smaller";
                // Text in larger fonts takes more of the charts' height, never all of it.
                const int rows = ChartRowsArea(layout).height;
                // With fonts up to 10 the charts keep at least three quarters of their rows'
                // height, and with larger fonts at least a fifth.
                EXPECT_GE(boxes.charts.height, fontSize <= 10 ? rows * 3 / 4 : rows / 5) << where;
                if (!wantedCompliance.Empty()) {
                  // A wanted compliance plot must keep at least a sixth of the page height.
                  EXPECT_GE(boxes.compliance.height, H / 6) << where << ": the compliance plot";
                }

                // The text drawn with its offsets stands whole inside its boxes, and no two
                // texts meet.
                ReportPageContent moved = content;
                // The offsets move each text from where it was measured into its laid-out box, so
                // the drawing checked below shows whether the move lands inside.
                moved.textOffsets = TextOffsets(text, boxes.text);
                RecordingSurface drawn;
                drawn.SetFontSize(fontSize);
                DrawReportPageText(drawn, moved);
                std::vector<PageArea> texts;
                for (const DrawnText& t : drawn.drawn) {
                  // The RecordingSurface width rule, worked from each drawn text's own bold flag
                  // and size: ten bold characters at size 12 give 10 * 7 * 12 / 10 = 84.
                  const int width =
                      static_cast<int>(t.text.size()) * (t.bold ? 7 : 6) * t.size / 10;
                  const PageArea area{t.x, t.y, width, t.size};
                  bool inside = false;
                  // A text passes when any one text box holds it entirely.
                  for (const PageArea& box : boxes.text) {
                    inside |= area.left >= box.left && area.top >= box.top &&
                              area.Right() <= box.Right() && area.Bottom() <= box.Bottom();
                  }
                  EXPECT_TRUE(area.Empty() || inside) << where << ": \"" << t.text << "\"";
                  // Compared with every text drawn before it, so each pair of texts is checked
                  // once.
                  for (const PageArea& other : texts) {
                    EXPECT_FALSE(area.Intersects(other)) << where << ": \"" << t.text << "\"";
                  }
                  texts.push_back(area);
                }
              }
            }
          }
        }
      }
    }
  }
}

// The title is measured at left 250, 200 wide and 20 high; the logo takes the top right first,
// then most of the width.
TEST(ReportPageBoxes, TheTitleStandsBesideTheLogoWhereItFitsElseBelowIt) {
  const PageTextAreas text{{{250, 5, 200, 20}}};
  ReportPageFrame frame{.width = 700,
                        .height = 900,
                        .gap = 5,
                        .logo = {400, 0, 300, 50},
                        .compliance = {},
                        .complianceFloor = 0,
                        .charts = {0, 400, 700, 400},
                        .chartsLowestTop = 500};
  // Left of the logo at 400 there is room for 200 plus the gap, so the title stays at top 5 and
  // moves to left 97.
  EXPECT_EQ(LayOutReportPage(frame, text).text[0], (PageArea{97, 5, 200, 20}));
  frame.logo = {0, 0, 600, 50};
  // A 600-wide logo leaves only 100 beside it, so the title keeps its measured left 250 and drops
  // to 55, the logo's bottom of 50 plus the gap of 5.
  EXPECT_EQ(LayOutReportPage(frame, text).text[0], (PageArea{250, 55, 200, 20}));
}

}  // namespace
}  // namespace tembrix
