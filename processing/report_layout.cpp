/*
 * Works out where the charts of a report page stand, on the 667 x 935 screen page and on a printer
 * page. ScreenReportLayout fills three stacked time-series rows, three stacked spectrum rows and
 * the compliance chart from the page choice. ChartRowsArea and PlaceChartRows read those rows back
 * as one area and restack them into another. PrintReportLayout gives only top-left corners in
 * printer pixels, and PrintChartEnlargement the factors by which a printed chart grows from its
 * screen copy.
 */
#include "processing/report_layout.h"

#include <algorithm>
#include <cmath>

namespace tembrix {
namespace {

constexpr int kScreenWidth = 667;
constexpr int kScreenHeight = 935;
constexpr double kEnlargement = 0.18;

// Three charts of one column, each below the one before.
void StackColumn(std::array<ChartPlace, 3>& column, ChartPlace first) {
  // Marks every row placed, and each row begins where the one before ends: top 100 and height 50
  // give tops 100, 150 and 200.
  first.placed = true;
  for (ChartPlace& place : column) {
    place = first;
    first.top += first.height;
  }
}

}  // namespace

// std::nearbyint follows the current rounding mode; under the default mode a half goes to the even
// neighbour, so 333.5 gives 334 and 2.5 gives 2.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Item 0 and any unknown item give 1 (1:1). Items 1 to 3 give shares f / 2 : (2 - f) / 2 of 4:3,
// 3:2 and 2:1; for example, 8/7 gives 4/7 : 3/7.
double TimeSeriesWidthFactor(int ratioItem) {
  switch (ratioItem) {
    case 1:
      return 8.0 / 7.0;
    case 2:
      return 1.2;
    case 3:
      return 4.0 / 3.0;
    default:
      return 1.0;
  }
}

ReportScreenLayout ScreenReportLayout(const ReportPageChoice& choice) {
  ReportScreenLayout layout;
  // Landscape swaps the two screen sides.
  layout.pageWidth = choice.landscape ? kScreenHeight : kScreenWidth;
  layout.pageHeight = choice.landscape ? kScreenWidth : kScreenHeight;
  layout.timeSeriesWidthFactor = TimeSeriesWidthFactor(choice.timeSeriesSpectrumRatio);
  const int W = layout.pageWidth;
  const int H = layout.pageHeight;
  const int LM = layout.leftMargin;
  const int VU = layout.verticalUnit;
  const double f = layout.timeSeriesWidthFactor;
  ChartPlace timeSeries;
  if (choice.withEvent) {
    timeSeries.left = LM;
    timeSeries.top = H / 2 - 3 * VU;
    timeSeries.width = choice.withFFT ? RoundHalfEven(W / 2.0 * f) : W - 2 * LM;
    // The three rows fill the page from their top down to one vertical unit above the bottom. In
    // portrait, top is 467 - 60 = 407 and height is (935 - 407 - 20) / 3 = 169.
    timeSeries.height = (H - timeSeries.top - VU) / 3;
    StackColumn(layout.timeSeries, timeSeries);
    if (choice.complianceChart) {
      ChartPlace& c = layout.compliance;
      c.placed = true;
      c.width = choice.landscape ? W / 4 - LM : (3 * W) / 7 - LM;
      c.height = choice.landscape ? H / 4 : H / 4 + H / 16;
      c.top = 5 * VU;
      c.left = choice.landscape ? (3 * W) / 4 : (4 * W) / 7;
    }
  }
  if (choice.withFFT) {
    ChartPlace spectrum{.left = LM, .top = H / 4, .width = W - 2 * LM, .height = 0};
    spectrum.height = (H - spectrum.top - 2 * VU) / 3;
    if (choice.withEvent) {
      // The spectrum column begins at the time-series width, not at its right edge.
      spectrum.width = RoundHalfEven((2 - f) * W) / 2;
      spectrum.left = timeSeries.width;
      spectrum.height = timeSeries.height;
      spectrum.top = timeSeries.top;
    }
    StackColumn(layout.spectra, spectrum);
  }
  return layout;
}

PageArea ChartRowsArea(const ReportScreenLayout& layout) {
  // The time-series column is read first; with neither column placed, the result is an empty area.
  const std::array<ChartPlace, 3>& rows =
      layout.timeSeries[0].placed ? layout.timeSeries : layout.spectra;
  if (!rows[0].placed) return {};
  const int bottom = rows[2].top + rows[2].height;
  return {layout.leftMargin, rows[0].top, layout.pageWidth - 2 * layout.leftMargin,
          bottom - rows[0].top};
}

void PlaceChartRows(ReportScreenLayout& layout, const PageArea& area) {
  for (std::array<ChartPlace, 3>* column : {&layout.timeSeries, &layout.spectra}) {
    if (!(*column)[0].placed) continue;
    ChartPlace first = (*column)[0];
    first.top = area.top;
    // Each row gets a third of the area; integer division leaves up to two pixels of the area
    // unused at the bottom.
    first.height = std::max(0, area.height / 3);
    StackColumn(*column, first);
  }
}

// Shared by every caller and read by the chart drawing; it stays at its defaults until someone
// sets it.
ReportChartScaleFactors ChartScaleFactors;

ChartEnlargement PrintChartEnlargement(const ReportPageChoice& choice) {
  const bool both = choice.withEvent && choice.withFFT;
  ChartEnlargement factors;
  factors.fonts = 1.0 / kEnlargement;
  // With kEnlargement at 0.18, fonts grow by about 5.56, this factor is about 6.17, and the
  // landscape height with both kinds of chart is about 6.94.
  const double f2 = 1.0 / (0.9 * kEnlargement);
  factors.width = both ? f2 : factors.fonts;
  factors.height = both && choice.landscape ? 1.0 / (0.8 * kEnlargement) : f2;
  return factors;
}

ReportPrintLayout PrintReportLayout(const ReportPageChoice& choice,
                                    const PrinterPageMetrics& printer) {
  ReportPrintLayout layout;
  const bool both = choice.withEvent && choice.withFFT;
  layout.chartPrintScale = both ? kEnlargement : 0.2;
  layout.leftMargin = RoundHalfEven(printer.pixelsPerCmX);
  layout.verticalUnit = RoundHalfEven(printer.pixelsPerCmY);
  const int W = printer.width;
  const int H = printer.height;
  const int VU = layout.verticalUnit;
  // Half a centimetre from the left paper edge.
  const int x0 = layout.leftMargin / 2 - printer.offsetX;
  const int row0 = H / 2 - 3 * VU;
  // Three steps reach from row0 to about the page height: (H / 2 - 3VU) + (H / 2 + 3VU) = H.
  const int step = (H / 2 + 3 * VU) / 3;
  const double f = TimeSeriesWidthFactor(choice.timeSeriesSpectrumRatio);
  if (choice.withEvent) {
    for (int i = 0; i < 3; ++i) layout.timeSeries[i] = {x0, row0 + i * step, 0, 0, true};
    if (choice.complianceChart) {
      layout.compliance = choice.landscape
                              ? ChartPlace{(3 * W) / 4, RoundHalfEven(2.0 * VU), 0, 0, true}
                              : ChartPlace{(4 * W) / 7, RoundHalfEven(2.5 * VU), 0, 0, true};
    }
  }
  if (choice.withFFT) {
    const std::array<int, 3> spectrumRows{H / 4, H / 4 + H / 4, H / 4 + H / 2};
    for (int i = 0; i < 3; ++i) {
      // With both kinds of chart, the spectra begin at the time-series share f / 2 of the
      // printable width.
      layout.spectra[i] = both ? ChartPlace{RoundHalfEven(W * f / 2.0), row0 + i * step, 0, 0, true}
                               : ChartPlace{x0, spectrumRows[i], 0, 0, true};
    }
  }
  return layout;
}

}  // namespace tembrix
