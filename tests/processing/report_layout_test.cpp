/*
 * Tests the report geometry. ScreenReportLayout places the time-series, spectrum and compliance
 * charts on a fixed screen page from the options chosen. PrintReportLayout does the same in
 * printer pixels from the page metrics, and PrintChartEnlargement gives the scale factors for
 * charts drawn on paper. The expected numbers are exact results of the layout arithmetic, so any
 * change to it shows here.
 */
#include "processing/report_layout.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

// Checks one chart's whole rectangle and that the chart was placed at all.
void ExpectPlace(const ChartPlace& place, int left, int top, int width, int height) {
  EXPECT_TRUE(place.placed);
  EXPECT_EQ(place.left, left);
  EXPECT_EQ(place.top, top);
  EXPECT_EQ(place.width, width);
  EXPECT_EQ(place.height, height);
}

TEST(ReportLayoutTest, PortraitEventAndSpectrumPageSharesTheWidth) {
  const ReportScreenLayout layout = ScreenReportLayout({.withEvent = true, .withFFT = true});
  EXPECT_EQ(layout.pageWidth, 667);
  EXPECT_EQ(layout.pageHeight, 935);
  // Three rows 169 high stacked from 407: 407 + 169 = 576 and 576 + 169 = 745. The spectra start
  // at 334 and are 333 wide, ending at the page width of 667.
  const int rows[] = {407, 576, 745};
  for (int i = 0; i < 3; ++i) {
    ExpectPlace(layout.timeSeries[i], 10, rows[i], 334, 169);
    ExpectPlace(layout.spectra[i], 334, rows[i], 333, 169);
  }
  ExpectPlace(layout.compliance, 381, 100, 275, 291);
}

TEST(ReportLayoutTest, SpectrumOnlyPageLeavesTheEventChartsOut) {
  const ReportScreenLayout layout = ScreenReportLayout({.withEvent = false, .withFFT = true});
  // Without event charts the spectra take the full column, 647 wide from 10, in rows 220 high from
  // 233.
  const int rows[] = {233, 453, 673};
  for (int i = 0; i < 3; ++i) {
    ExpectPlace(layout.spectra[i], 10, rows[i], 647, 220);
    EXPECT_FALSE(layout.timeSeries[i].placed);
  }
  EXPECT_FALSE(layout.compliance.placed);
}

TEST(ReportLayoutTest, LandscapeEventPageTurnsThePage) {
  const ReportScreenLayout layout =
      ScreenReportLayout({.landscape = true, .withEvent = true, .withFFT = false});
  // Landscape swaps the portrait page's 667 by 935.
  EXPECT_EQ(layout.pageWidth, 935);
  EXPECT_EQ(layout.pageHeight, 667);
  EXPECT_EQ(layout.timeSeries[0].width, 915);
  ExpectPlace(layout.compliance, 701, 100, 223, 166);
  EXPECT_FALSE(layout.spectra[0].placed);
}

TEST(ReportLayoutTest, RatioChoiceWidensTheTimeSeriesColumn) {
  const ReportScreenLayout layout =
      ScreenReportLayout({.withEvent = true, .withFFT = true, .timeSeriesSpectrumRatio = 3});
  // Ratio 3 splits 667 as 445 and 222, about two thirds to the time series, and the spectra start
  // where the time series end.
  EXPECT_EQ(layout.timeSeries[0].width, 445);
  EXPECT_EQ(layout.spectra[0].width, 222);
  EXPECT_EQ(layout.spectra[0].left, 445);
  EXPECT_DOUBLE_EQ(TimeSeriesWidthFactor(0), 1.0);
  EXPECT_DOUBLE_EQ(TimeSeriesWidthFactor(7), 1.0);
}

TEST(ReportLayoutTest, WithoutComplianceChartNothingIsPlacedForIt) {
  // Only complianceChart is set; every other option keeps its default.
  EXPECT_FALSE(ScreenReportLayout({.complianceChart = false}).compliance.placed);
}

TEST(ReportLayoutTest, PrintedPageUsesOneCentimetreOfPrinterPixels) {
  // A4 at 600 dpi with a quarter-inch unprintable edge.
  const PrinterPageMetrics a4{.width = 4660,
                              .height = 6714,
                              .offsetX = 150,
                              .pixelsPerCmX = 600 / 2.54,
                              .pixelsPerCmY = 600 / 2.54};
  const ReportPrintLayout both = PrintReportLayout({.withEvent = true, .withFFT = true}, a4);
  // One centimetre at 600 dpi is 600 / 2.54 = 236.2, truncated to 236 printer pixels.
  EXPECT_EQ(both.leftMargin, 236);
  EXPECT_EQ(both.verticalUnit, 236);
  // Rows start three vertical units above half the page height, and three steps share the rest of
  // the page down to its bottom.
  const int row0 = 6714 / 2 - 3 * 236;
  const int step = (6714 / 2 + 3 * 236) / 3;
  // 118 is half the 236 margin; less offsetX 150 this gives -32.
  EXPECT_EQ(both.timeSeries[0].left, 118 - 150);
  EXPECT_EQ(both.timeSeries[2].top, row0 + 2 * step);
  // Half the sheet width of 4660.
  EXPECT_EQ(both.spectra[1].left, 2330);
  EXPECT_EQ(both.spectra[1].top, row0 + step);
  EXPECT_EQ(both.compliance.left, 4 * 4660 / 7);
  EXPECT_EQ(both.compliance.top, 590);
  EXPECT_DOUBLE_EQ(both.chartPrintScale, 0.18);

  const ReportPrintLayout spectra = PrintReportLayout({.withEvent = false, .withFFT = true}, a4);
  // Without event charts the third spectrum row starts at three quarters of the page height.
  EXPECT_EQ(spectra.spectra[2].top, 6714 / 4 + 6714 / 2);
  EXPECT_DOUBLE_EQ(spectra.chartPrintScale, 0.2);
}

TEST(ReportLayoutTest, EnlargementDependsOnTheChartsShown) {
  const ChartEnlargement one = PrintChartEnlargement({.withEvent = true, .withFFT = false});
  // On a portrait event-only page fonts and width enlarge alike and height a little more;
  // landscape with both chart kinds enlarges width and height further.
  EXPECT_NEAR(one.fonts, 5.5556, 1e-4);
  EXPECT_NEAR(one.width, 5.5556, 1e-4);
  EXPECT_NEAR(one.height, 6.1728, 1e-4);
  const ChartEnlargement turned =
      PrintChartEnlargement({.landscape = true, .withEvent = true, .withFFT = true});
  EXPECT_NEAR(turned.width, 6.1728, 1e-4);
  EXPECT_NEAR(turned.height, 6.9444, 1e-4);
}

}  // namespace
}  // namespace tembrix
