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

}  // namespace tembrix
