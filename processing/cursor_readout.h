// The texts of the cursor read-out beside the charts: the chart coordinates under the mouse.
#pragma once

#include <array>
#include <string>

namespace tembrix {

// A time-series chart's three read-out lines. Wave data: "x:" and "y:" with the values, then an
// empty line. Peak data, whose x is a date-time: its date, its time of day, then "y:" with y.
std::array<std::string, 3> TimeSeriesCursorLines(double x, double y, bool peakData);

// A spectrum chart's two read-out lines, "x:" and "y:" with the values; the third line stays.
std::array<std::string, 2> SpectrumCursorLines(double x, double y);

}  // namespace tembrix
