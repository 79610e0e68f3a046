// What the compliance chart of a report shows, computed apart from any chart: the axis ranges,
// the curve and DIN 4150-3 level lines and one marker per measured point. The report draws the
// result as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "processing/compliance_curves.h"

namespace tembrix {

// Colours as the charts take them: red in the low byte, blue in the high byte.
using ChartColour = int32_t;
inline constexpr ChartColour kComplianceBlue = 0xFF0000;
inline constexpr ChartColour kComplianceLime = 0x00FF00;
inline constexpr ChartColour kComplianceGreen = 0x008000;
inline constexpr ChartColour kComplianceRed = 0x0000FF;

// The items of the report options' ComplianceType, beside their names in the enum's order, and
// of ComplianceSymbols.
enum class ComplianceType { kMaxValueFFT = 0, kMaxValueZeroCrossing = 1, kAllZeroCrossings = 2 };
inline constexpr std::array kComplianceTypeNames = {"max.value/FFT", "max.value/0-cross.",
                                                    "all 0-crossings"};
enum class ComplianceSymbols { kNone = -1, kXYZ = 0, kCircles = 1 };

// The DIN 4150-3 level lines, in the order of their check boxes.
struct DinLevelLine {
  const char* caption;
  double level;  // mm/s
};
inline constexpr std::array<DinLevelLine, 4> kDinLevelLines{{
    {"line 1 - hor.vibration", 40},
    {"line 1/2 - ver.vibration", 20},
    {"line 2 - hor.vibration", 15},
    {"line 3 - hor.vibration", 8},
}};

struct ChartPen {
  ChartColour colour = 0;
  int width = 1;
  bool dashed = false;
};

struct ComplianceChartOptions {
  int lineCount = 0;  // lines of the curve drawn, from the first
  ChartPen curvePen;
  std::array<bool, kDinLevelLines.size()> levelLines{};
  ChartPen levelPen;
  ComplianceType type = ComplianceType::kMaxValueFFT;
  ComplianceSymbols symbols = ComplianceSymbols::kXYZ;
  bool symbolsColoured = true;
};

// What is measured, for X, Y and Z (elements 0, 1, 2).
struct ComplianceMeasurement {
  bool peakData = false;
  int firstSelectedSample = 1;
  int lastSelectedSample = 0;
  std::array<const TSingleDynArray*, 3> traces{};       // from index 1
  std::array<const TSingleDynArray*, 3> frequencies{};  // peak data: each row's frequency in Hz
  std::array<double, 3> peakValues{};
  std::array<double, 3> dominantFrequencies{};
  std::array<double, 3> zeroCrossingFrequencies{};
  // The time axis of the traces, for the frequency of each half wave's wave.
  double timeScale = 0.001;  // seconds per unit of `interval`
  float interval = 0.0f;     // TimeIncrement
};

struct ChartSegment {
  double x1, y1, x2, y2;
  bool operator==(const ChartSegment&) const = default;
};

// The axis ranges of a chart and the size of its plot in pixels.
struct ChartView {
  double xLow, xHigh, yLow, yHigh;
  int width, height;
};

struct ComplianceLineItem {
  ChartSegment segment;
  ChartPen pen;
};

struct ComplianceMarker {
  double x, y;
  ChartColour colour;
  char symbol;  // the marker's text: 'x', 'y', 'z' or 'o'
};

struct ComplianceChartPlan {
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  std::vector<ComplianceLineItem> lines;
  bool boldMarkers = true;
  std::vector<ComplianceMarker> markers;
};

// The piece of a line the chart draws: the whole segment, or for a dashed one the first half of
// each of Round(length / 4) equal parts, the length taken in data units. A dashed segment of
// length 2 or less draws nothing. Only the dashes that reach into the view are laid out, so a
// segment far longer than the plot costs no more than the part the plot shows; where dashes would
// come closer than a dash and a gap of one pixel each, the part inside the view is one solid
// piece, which is what such dashes look like.
std::vector<ChartSegment> ChartLineSegments(bool dashed, const ChartSegment& segment,
                                            const ChartView& view);

// The plan of the chart. Of the markers that the plot area of plotWidth x plotHeight pixels would
// show on the same pixel with the same look only the first is made (no limit for a size of 0).
ComplianceChartPlan PlanComplianceChart(const TComplianceTable& curve,
                                        const ComplianceChartOptions& options,
                                        const ComplianceMeasurement& measurement, int plotWidth,
                                        int plotHeight);

}  // namespace tembrix
