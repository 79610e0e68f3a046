// The nine charts of the main window, in the one order in which they are laid out, drawn and
// walked, with what each shows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tembrix {

enum ChartSlot {
  kXComponentChart,
  kYComponentChart,
  kZComponentChart,
  kVectorSumChart,
  kAuxComponentChart,
  kXFFTChart,
  kYFFTChart,
  kZFFTChart,
  kAuxFFTChart,
  kChartCount
};

// The part of the record a chart shows, numbered as the drawing's callers pass it.
enum ChartComponent {
  kXComponent = 1,
  kYComponent = 2,
  kZComponent = 3,
  kVectorSumComponent = 4,
  kAuxComponent = 5,
};

// What a chart shows: the time series or the spectrum of `component`.
struct ChartDescription {
  ChartSlot slot;
  std::string_view name;            // the main window's control
  std::string_view caption;         // the caption the run gives it
  std::string_view contextCaption;  // how the context box names it
  bool spectrum;
  ChartComponent component;
};

inline constexpr std::array<ChartDescription, kChartCount> kCharts = {{
    {kXComponentChart, "XComponentChart", "X-component", "x-component", false, kXComponent},
    {kYComponentChart, "YComponentChart", "Y-component", "y-component", false, kYComponent},
    {kZComponentChart, "ZComponentChart", "Z-component", "z-component", false, kZComponent},
    {kVectorSumChart, "VectorSumChart", "vector-sum", "vector sum component", false,
     kVectorSumComponent},
    {kAuxComponentChart, "AuxComponentChart", "aux-channel", "aux-component", false, kAuxComponent},
    {kXFFTChart, "XFFTChart", "X-spectrum", "x-FFT", true, kXComponent},
    {kYFFTChart, "YFFTChart", "Y-spectrum", "y-FFT", true, kYComponent},
    {kZFFTChart, "ZFFTChart", "Z-spectrum", "z-FFT", true, kZComponent},
    {kAuxFFTChart, "AuxFFTChart", "aux-spectrum", "aux-FFT", true, kAuxComponent},
}};

// The charts of the X, Y and Z components: those the report shows and whose values it holds.
constexpr bool IsXYZChart(const ChartDescription& chart) { return chart.component <= kZComponent; }

// The time series of the components and the auxiliary channel: the mouse zooms them, and the
// hodogram follows their cursor. The vector sum is none of them.
constexpr bool IsComponentTimeSeries(const ChartDescription& chart) {
  return !chart.spectrum && chart.slot != kVectorSumChart;
}

// The X, Y and Z time series (spectra false) or spectra, in the list's order.
constexpr std::array<ChartDescription, 3> XYZCharts(bool spectra) {
  std::array<ChartDescription, 3> charts{};
  size_t count = 0;
  for (const ChartDescription& chart : kCharts) {
    if (IsXYZChart(chart) && chart.spectrum == spectra) charts[count++] = chart;
  }
  return charts;
}

}  // namespace tembrix
