/*
 * Works out which of the nine chart slots are visible and the pixel rectangle of each, from the
 * pressed buttons and the panel size. LayOutCharts first sets visibility. It then picks one of two
 * layouts: two columns with time series left and spectra right, or one stacked column when at most
 * one of X, Y and Z is down. It then splits the area into equal cells. LayOutWorkingArea reserves
 * the file overview's height above the charts first. If any visible chart would then be lower than
 * the readable height, it gives the overview the whole area and hides every chart.
 */
#include "processing/chart_layout.h"

#include <algorithm>

namespace tembrix {
namespace {

// Half of it is left free at the left and the top edge.
constexpr int kAreaMargin = 20;

}  // namespace

std::array<ChartPlace, kChartCount> LayOutCharts(const ChartAreaButtons& buttons, int panelWidth,
                                                 int panelHeight, int topOffset) {
  std::array<ChartPlace, kChartCount> places{};
  // The array follows the slot order 0 to 4, so index i of it is the component of time series slot
  // i.
  const bool components[] = {buttons.x, buttons.y, buttons.z, buttons.vectorSum, buttons.aux};
  for (int i = kXComponentChart; i <= kAuxComponentChart; ++i) {
    places[i].visible = buttons.timeSeries && components[i];
  }
  places[kXFFTChart].visible = buttons.fft && buttons.x;
  places[kYFFTChart].visible = buttons.fft && buttons.y;
  places[kZFFTChart].visible = buttons.fft && buttons.z;
  places[kAuxFFTChart].visible = buttons.fft && buttons.aux;

  const int rowsDown =
      static_cast<int>(std::count(std::begin(components), std::end(components), true));
  const int xyzDown = buttons.x + buttons.y + buttons.z;
  // Example: both views, X and vector sum down, so xyzDown is 1 and the layout is stacked; rows
  // becomes 3 (X series, vector sum, X spectrum).
  const bool stacked = buttons.timeSeries && buttons.fft && xyzDown <= 1;
  int columns = buttons.timeSeries && buttons.fft ? 2 : 1;
  int rows = rowsDown;
  if (stacked) {
    // One column: every visible time series, then every visible spectrum below them.
    columns = 1;
    rows = static_cast<int>(
        std::count_if(places.begin(), places.end(), [](const ChartPlace& p) { return p.visible; }));
  }
  // Returning here also keeps the divisions below from dividing by zero rows.
  if (rows == 0) {
    for (ChartPlace& place : places) place.visible = false;
    return places;
  }

  // Example: width 820 in two columns gives (820 - 20) / 2 = 400 each; a panel narrower than the
  // margin gives 0 rather than a negative width.
  const int width = std::max(0, (panelWidth - kAreaMargin) / columns);
  const int height = std::max(0, (panelHeight - topOffset - kAreaMargin) / rows);
  const int top = kAreaMargin / 2 + topOffset;
  int y = top;
  for (int i = kXComponentChart; i <= kAuxComponentChart; ++i) {
    if (!places[i].visible) continue;
    places[i] = {true, kAreaMargin / 2, y, width, height};
    y += height;
  }
  // Stacked, the spectra continue below the time series; otherwise they form their own column.
  int x = kAreaMargin / 2;
  if (!stacked) {
    y = top;
    // With only the spectra down, they take the first column.
    if (buttons.timeSeries) x += width;
  }
  for (int i = kXFFTChart; i <= kAuxFFTChart; ++i) {
    if (!places[i].visible) continue;
    places[i] = {true, x, y, width, height};
    y += height;
  }
  return places;
}

WorkingAreaLayout LayOutWorkingArea(const ChartAreaButtons& buttons, int panelWidth,
                                    int panelHeight, int headerHeight, bool overviewShown) {
  WorkingAreaLayout layout;
  layout.overviewHeight = overviewShown ? kFileOverviewHeight : 0;
  layout.charts =
      LayOutCharts(buttons, panelWidth, panelHeight, headerHeight + layout.overviewHeight);
  if (!overviewShown) return layout;
  const bool readable = std::all_of(
      layout.charts.begin(), layout.charts.end(),
      [](const ChartPlace& p) { return !p.visible || p.height >= kLeastReadableChartHeight; });
  if (readable) return layout;
  // The overview fills everything below the header, and never less than its design height.
  layout.overviewHeight = std::max(kFileOverviewHeight, panelHeight - headerHeight);
  for (ChartPlace& place : layout.charts) place.visible = false;
  return layout;
}

}  // namespace tembrix
