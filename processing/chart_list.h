// The nine charts of the main window, in the one order in which they are laid out, drawn and
// walked, with what each shows.
#pragma once

#include <array>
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

// What a chart shows: the time series or the spectrum of result slot `resultSlot` (1 X, 2 Y, 3 Z,
// 4 vector sum, 5 auxiliary channel).
struct ChartDescription {
  ChartSlot slot;
  std::string_view name;            // the main window's control
  std::string_view caption;         // the caption the run gives it
  std::string_view contextCaption;  // how the context box names it
  bool spectrum;
  int resultSlot;
};

inline constexpr std::array<ChartDescription, kChartCount> kCharts = {{
    {kXComponentChart, "XComponentChart", "X-component", "x-component", false, 1},
    {kYComponentChart, "YComponentChart", "Y-component", "y-component", false, 2},
    {kZComponentChart, "ZComponentChart", "Z-component", "z-component", false, 3},
    {kVectorSumChart, "VectorSumChart", "vector-sum", "vector sum component", false, 4},
    {kAuxComponentChart, "AuxComponentChart", "aux-channel", "aux-component", false, 5},
    {kXFFTChart, "XFFTChart", "X-spectrum", "x-FFT", true, 1},
    {kYFFTChart, "YFFTChart", "Y-spectrum", "y-FFT", true, 2},
    {kZFFTChart, "ZFFTChart", "Z-spectrum", "z-FFT", true, 3},
    {kAuxFFTChart, "AuxFFTChart", "aux-spectrum", "aux-FFT", true, 5},
}};

}  // namespace tembrix
