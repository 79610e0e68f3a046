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

enum class PageKind { kEvent, kFFT, kBoth, kPeakData };

// A page with long header values and every result row, whose text takes the most room.
ReportPageContent Page(PageKind kind, bool landscape) {
  ReportPageContent page;
  SetDefaultReportCaptions(page.captions);
  page.landscape = landscape;
  page.geometry = {.width = landscape ? 935 : 667, .height = landscape ? 667 : 935};
  page.withEvent = kind != PageKind::kFFT;
  page.withFFT = kind == PageKind::kFFT || kind == PageKind::kBoth;
  page.peakData = kind == PageKind::kPeakData;
  page.numberOfSamples = 2;
  page.sampleTimes = {0, 41000.5, 41001.5};
  page.fileName = "2019-05-03_quarry-north-monitor-0001.seg2";
  page.headerDeviceName = "VIPA 15";
  page.headerDeviceSerialNo = "01-42";
  page.headerLocation = "Bridge over the river";
  page.headerClient = "Client OTHERX";
  page.notes = {"first note", "second note", "third note", "", ""};
  page.kbValues = page.rmsValues = page.showDinBands = true;
  page.results.peakValues = {12.125, -81.25, 1234.5};
  page.printDate = "14.12.2026";
  return page;
}

struct Box {
  const char* name;
  PageArea area;
};

std::vector<Box> Boxes(const ReportPageBoxes& boxes) {
  return {{"logo", boxes.logo},         {"title", boxes.text[0]},         {"header", boxes.text[1]},
          {"file name", boxes.text[2]}, {"results", boxes.text[3]},       {"notes", boxes.text[4]},
          {"footer", boxes.text[5]},    {"compliance", boxes.compliance}, {"charts", boxes.charts}};
}

TEST(ReportPageBoxes, NoTwoBoxesMeetAndAllLieOnTheSheetForEveryPageAndLogo) {
  // At 300 % wider than a portrait page.
  const PageArea logoPicture{0, 0, 300, 100};
  for (const PageKind kind :
       {PageKind::kEvent, PageKind::kFFT, PageKind::kBoth, PageKind::kPeakData}) {
    for (const bool landscape : {false, true}) {
      const ReportPageContent content = Page(kind, landscape);
      const ReportScreenLayout layout = ScreenReportLayout(
          {.landscape = landscape, .withEvent = content.withEvent, .withFFT = content.withFFT});
      RecordingSurface measure;
      const PageTextAreas text = MeasureReportPageText(measure, content);
      const PageArea wantedCompliance =
          layout.compliance.placed ? PageArea{layout.compliance.left, layout.compliance.top,
                                              layout.compliance.width, layout.compliance.height}
                                   : PageArea{};
      const int W = layout.pageWidth;
      const int H = layout.pageHeight;
      for (const bool right : {false, true}) {
        for (int percent = 50; percent <= 300; percent += 25) {
          ReportPageFrame frame =
              ReportPageFrameOf(W, H, layout.verticalUnit, ChartRowsArea(layout), wantedCompliance);
          const int w = logoPicture.width * percent / 100;
          frame.logo = {right ? W - w : 0, 0, w, logoPicture.height * percent / 100};
          const ReportPageBoxes boxes = LayOutReportPage(frame, text);
          const std::string where = "kind " + std::to_string(static_cast<int>(kind)) +
                                    (landscape ? " landscape" : " portrait") +
                                    (right ? " right " : " left ") + std::to_string(percent);
          const std::vector<Box> all = Boxes(boxes);
          for (size_t i = 0; i < all.size(); ++i) {
            const PageArea& a = all[i].area;
            EXPECT_TRUE(a.Empty() ||
                        (a.left >= 0 && a.top >= 0 && a.Right() <= W && a.Bottom() <= H))
                << where << ": " << all[i].name << " leaves the sheet";
            for (size_t j = i + 1; j < all.size(); ++j) {
              EXPECT_FALSE(a.Intersects(all[j].area))
                  << where << ": " << all[i].name << " meets " << all[j].name;
            }
          }
          EXPECT_FALSE(boxes.logo.Empty()) << where << ": the logo is kept, if smaller";
          EXPECT_GE(boxes.charts.height, ChartRowsArea(layout).height * 3 / 4) << where;
          if (!wantedCompliance.Empty()) {
            EXPECT_GE(boxes.compliance.height, H / 6) << where << ": the compliance plot";
          }

          // The text drawn with its offsets stands inside its boxes.
          ReportPageContent moved = content;
          moved.textOffsets = TextOffsets(text, boxes.text);
          RecordingSurface drawn;
          DrawReportPageText(drawn, moved);
          const PageTextAreas redrawn = MeasureReportPageText(drawn, content);
          for (const DrawnText& t : drawn.drawn) {
            const int width = static_cast<int>(t.text.size()) * (t.bold ? 7 : 6) * t.size / 10;
            const PageArea area{t.x, t.y, width, t.size};
            bool inside = false;
            for (const PageArea& box : boxes.text) {
              inside |= area.left >= box.left && area.top >= box.top &&
                        area.Right() <= box.Right() && area.Bottom() <= box.Bottom();
            }
            EXPECT_TRUE(area.Empty() || inside) << where << ": \"" << t.text << "\"";
          }
          EXPECT_EQ(redrawn, text);
        }
      }
    }
  }
}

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
  EXPECT_EQ(LayOutReportPage(frame, text).text[0], (PageArea{97, 5, 200, 20}));
  frame.logo = {0, 0, 600, 50};
  EXPECT_EQ(LayOutReportPage(frame, text).text[0], (PageArea{250, 55, 200, 20}));
}

}  // namespace
}  // namespace tembrix
