// Where the charts of a report page go: on the screen page of 667 x 935 pixels (turned for
// landscape) and on a printer page of the printer's printable size.
#pragma once

#include <array>

#include "processing/report_page_boxes.h"

namespace tembrix {

struct ChartPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool placed = false;
};

struct ReportPageChoice {
  bool landscape = false;
  bool withEvent = true;
  bool withFFT = false;
  bool complianceChart = true;
  int timeSeriesSpectrumRatio = 0;  // item of the ratio choice: 1:1, 4:3, 3:2, 2:1
};

struct ReportScreenLayout {
  int pageWidth = 0;
  int pageHeight = 0;
  int leftMargin = 10;
  int verticalUnit = 20;
  double timeSeriesWidthFactor = 1.0;
  std::array<ChartPlace, 3> timeSeries;  // X, Y, Z
  std::array<ChartPlace, 3> spectra;     // X, Y, Z
  ChartPlace compliance;
};

// The rows of the page's charts, or where they are wanted: from the top of the first row to the
// bottom of the last, across the page between the margins.
PageArea ChartRowsArea(const ReportScreenLayout& layout);
// The charts restacked into `area`, each column's three rows sharing its height.
void PlaceChartRows(ReportScreenLayout& layout, const PageArea& area);

// The share factor of the time-series column: with both kinds of chart it gets f / 2 of the page
// width and the spectrum column (2 - f) / 2.
double TimeSeriesWidthFactor(int ratioItem);

ReportScreenLayout ScreenReportLayout(const ReportPageChoice& choice);

// The printer page: printable size and left offset of the printable area in printer pixels,
// printer pixels per centimetre.
struct PrinterPageMetrics {
  int width = 0;
  int height = 0;
  int offsetX = 0;
  double pixelsPerCmX = 0.0;
  double pixelsPerCmY = 0.0;
};

// Top left corners of the printed charts in printer pixels, and the size on paper of each chart
// pixel relative to the screen.
struct ReportPrintLayout {
  int leftMargin = 0;
  int verticalUnit = 0;
  std::array<ChartPlace, 3> timeSeries;
  std::array<ChartPlace, 3> spectra;
  ChartPlace compliance;
  double chartEnlargement = 0.18;
  double chartPrintScale = 0.2;  // times the screen scale
};

// A printed chart is its screen copy enlarged by these factors (margins and fonts by `fonts`,
// width and height by their own), then drawn at `chartPrintScale`.
struct ChartEnlargement {
  double fonts = 1.0;
  double width = 1.0;
  double height = 1.0;
};

// The report's chart scale factors as the chart drawing reads them: f1 is 1 except while a
// report page prints its charts, when the peak-data dots grow with the charts' fonts.
struct ReportChartScaleFactors {
  float f1 = 1.0f;
};
extern ReportChartScaleFactors ChartScaleFactors;

ReportPrintLayout PrintReportLayout(const ReportPageChoice& choice,
                                    const PrinterPageMetrics& printer);
ChartEnlargement PrintChartEnlargement(const ReportPageChoice& choice);

// Rounds halves to the even neighbour, as page positions were always rounded.
int RoundHalfEven(double value);

}  // namespace tembrix
