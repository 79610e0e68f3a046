// Which charts of the working area are visible and where they sit, as pure geometry.
#pragma once

#include <array>

#include "processing/chart_list.h"

namespace tembrix {

struct ChartAreaButtons {
  bool timeSeries = false;
  bool fft = false;
  bool x = false;
  bool y = false;
  bool z = false;
  bool vectorSum = false;
  bool aux = false;  // down and visible
};

struct ChartPlace {
  bool visible = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Rows of component charts, time series left and spectra right when both views are down; one
// column with the time series above the spectra when at most one of X, Y, Z is down. `topOffset`
// is the room taken by the header panel and the file overview above the charts.
std::array<ChartPlace, kChartCount> LayOutCharts(const ChartAreaButtons& buttons, int panelWidth,
                                                 int panelHeight, int topOffset);

// The file overview's height as the window is designed.
inline constexpr int kFileOverviewHeight = 200;
// A chart lower than this shows no more than one tick on its axis.
inline constexpr int kLeastReadableChartHeight = 110;

// The working area below the header panel: with the file overview shown, the overview keeps its
// design height while every chart stays readable below it; otherwise it takes the whole area and
// the charts are hidden until it closes.
struct WorkingAreaLayout {
  std::array<ChartPlace, kChartCount> charts;
  int overviewHeight = 0;
};
WorkingAreaLayout LayOutWorkingArea(const ChartAreaButtons& buttons, int panelWidth,
                                    int panelHeight, int headerHeight, bool overviewShown);

}  // namespace tembrix
