// The nine charts of the main window, in the one order in which they are laid out, drawn and
// walked, with what each shows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/components.h"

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

// What a chart shows: the time series or the spectrum of `component`.
struct ChartDescription {
  ChartSlot slot;
  std::string_view name;            // the main window's control
  std::string_view caption;         // the caption the run gives it
  std::string_view contextCaption;  // how the context box names it
  bool spectrum;
  Component component;
};

inline constexpr std::array<ChartDescription, kChartCount> kCharts = {{
    {kXComponentChart, "XComponentChart", "X-component", "x-component", false, Component::kX},
    {kYComponentChart, "YComponentChart", "Y-component", "y-component", false, Component::kY},
    {kZComponentChart, "ZComponentChart", "Z-component", "z-component", false, Component::kZ},
    {kVectorSumChart, "VectorSumChart", "vector-sum", "vector sum component", false,
     Component::kVectorSum},
    {kAuxComponentChart, "AuxComponentChart", "aux-channel", "aux-component", false,
     Component::kAux},
    {kXFFTChart, "XFFTChart", "X-spectrum", "x-FFT", true, Component::kX},
    {kYFFTChart, "YFFTChart", "Y-spectrum", "y-FFT", true, Component::kY},
    {kZFFTChart, "ZFFTChart", "Z-spectrum", "z-FFT", true, Component::kZ},
    {kAuxFFTChart, "AuxFFTChart", "aux-spectrum", "aux-FFT", true, Component::kAux},
}};

// The charts of the X, Y and Z components: those the report shows and whose values it holds.
constexpr bool IsXYZChart(const ChartDescription& chart) {
  return chart.component <= Component::kZ;
}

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
