#include "processing/compliance_chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/fft.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Where the chart lies when the curve gives no usable range: the built-in curve's.
constexpr double kFallbackFrequencyHigh = 100.0;
constexpr double kFallbackVelocityHigh = 50.0;
constexpr double kDashPeriod = 4.0;  // data units per dash and gap

constexpr std::array<char, 3> kComponentLetters{'x', 'y', 'z'};
constexpr std::array<ChartColour, 3> kValueColours{kComplianceBlue, kComplianceLime,
                                                   kComplianceRed};
constexpr std::array<ChartColour, 3> kHalfWaveColours{kComplianceBlue, kComplianceGreen,
                                                      kComplianceRed};

void SetRangesFromCurve(const TComplianceTable& curve, int lineCount, ComplianceChartPlan& plan) {
  bool found = false;
  const int lines = std::clamp(lineCount, 0, kComplianceLineCount);
  for (int i = 0; i < lines; ++i) {
    const ComplianceLine& line = curve[i];
    for (int j = 0; j < std::clamp(line.Count, 0, kCompliancePointCount); ++j) {
      const double f = line.Frequency[j];
      const double v = line.Velocity[j];
      plan.xLow = found ? std::min(plan.xLow, f) : f;
      plan.xHigh = found ? std::max(plan.xHigh, f) : f;
      plan.yHigh = found ? std::max(plan.yHigh, v) : v;
      found = true;
    }
  }
  plan.yLow = 0.0;
  if (!found || !(plan.xLow < plan.xHigh)) {
    plan.xLow = 0.0;
    plan.xHigh = kFallbackFrequencyHigh;
  }
  if (!found || !(plan.yHigh > plan.yLow)) plan.yHigh = kFallbackVelocityHigh;
}

std::string MarkerText(ComplianceSymbols symbols, int component) {
  return symbols == ComplianceSymbols::kCircles ? "o"
                                                : std::string(1, kComponentLetters[component]);
}

void MarkRows(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
              ComplianceChartPlan& plan) {
  if (options.symbols == ComplianceSymbols::kNone) return;
  for (int k = std::max(measurement.firstSelectedSample, 1); k <= measurement.lastSelectedSample;
       ++k) {
    for (int c = 0; c < 3; ++c) {
      const TSingleDynArray* trace = measurement.traces[c];
      const TSingleDynArray* frequencies = measurement.frequencies[c];
      if (trace == nullptr || frequencies == nullptr) continue;
      if (static_cast<size_t>(k) >= trace->size() ||
          static_cast<size_t>(k) >= frequencies->size()) {
        continue;
      }
      plan.markers.push_back({(*frequencies)[k], (*trace)[k],
                              options.symbolsColoured ? kValueColours[c] : kComplianceBlue,
                              MarkerText(options.symbols, c)});
    }
  }
}

void MarkHalfWaves(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
                   ComplianceChartPlan& plan) {
  const int first = measurement.firstSelectedSample;
  const int count = measurement.lastSelectedSample - first + 1;
  // Without symbols the half waves still show their component letters.
  const ComplianceSymbols symbols = options.symbols == ComplianceSymbols::kCircles
                                        ? ComplianceSymbols::kCircles
                                        : ComplianceSymbols::kXYZ;
  for (int c = 0; c < 3; ++c) {
    const TSingleDynArray* trace = measurement.traces[c];
    if (trace == nullptr) continue;
    const std::string text = MarkerText(symbols, c);
    const ChartColour colour = options.symbolsColoured ? kHalfWaveColours[c] : kComplianceBlue;
    for (const HalfWavePeak& peak : HalfWavePeaks(*trace, first, count)) {
      const double f =
          measurement.waveFrequency ? measurement.waveFrequency(*trace, peak.index) : 0.0;
      plan.yHigh = std::max(plan.yHigh, double{peak.magnitude});
      plan.markers.push_back({std::min(f, plan.xHigh), peak.magnitude, colour, text});
    }
  }
}

void MarkPeakValues(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
                    ComplianceChartPlan& plan) {
  const std::array<double, 3>& frequencies = options.type == ComplianceType::kMaxValueFFT
                                                 ? measurement.dominantFrequencies
                                                 : measurement.zeroCrossingFrequencies;
  for (double v : measurement.peakValues) plan.yHigh = std::max(plan.yHigh, v);
  if (options.symbols == ComplianceSymbols::kNone) return;
  for (int c = 0; c < 3; ++c) {
    // A frequency beyond the axis sits at its right end instead of widening it.
    plan.markers.push_back({std::min(frequencies[c], plan.xHigh), measurement.peakValues[c],
                            options.symbolsColoured ? kValueColours[c] : kComplianceBlue,
                            MarkerText(options.symbols, c)});
  }
}

// A marker drawn again on a pixel that already shows the same marker changes nothing on the
// page; a record of a million samples would otherwise add a million text items.
void DropMarkersOnSamePixel(ComplianceChartPlan& plan, int plotWidth, int plotHeight) {
  if (plotWidth <= 0 || plotHeight <= 0) return;
  const double xSpan = plan.xHigh - plan.xLow;
  const double ySpan = plan.yHigh - plan.yLow;
  if (!(xSpan > 0) || !(ySpan > 0)) return;
  std::map<std::pair<ChartColour, std::string>, std::vector<bool>> shown;
  std::vector<ComplianceMarker> kept;
  kept.reserve(plan.markers.size());
  for (ComplianceMarker& marker : plan.markers) {
    const double px = std::floor((marker.x - plan.xLow) / xSpan * plotWidth);
    const double py = std::floor((marker.y - plan.yLow) / ySpan * plotHeight);
    // The axis's upper end belongs to the last pixel; markers off the plot are clipped anyway.
    const int x = px == plotWidth ? plotWidth - 1 : static_cast<int>(px);
    const int y = py == plotHeight ? plotHeight - 1 : static_cast<int>(py);
    if (!(px >= 0 && px <= plotWidth && py >= 0 && py <= plotHeight)) {
      kept.push_back(std::move(marker));
      continue;
    }
    std::vector<bool>& pixels = shown[{marker.colour, marker.text}];
    if (pixels.empty()) pixels.resize(static_cast<size_t>(plotWidth) * plotHeight);
    const size_t pixel = static_cast<size_t>(y) * plotWidth + x;
    if (pixels[pixel]) continue;
    pixels[pixel] = true;
    kept.push_back(std::move(marker));
  }
  plan.markers = std::move(kept);
}

}  // namespace

std::vector<ChartSegment> ChartLineSegments(bool dashed, const ChartSegment& segment) {
  if (!dashed) return {segment};
  const double dx = segment.x2 - segment.x1;
  const double dy = segment.y2 - segment.y1;
  const int64_t n = Round(std::sqrt(dx * dx + dy * dy) / kDashPeriod);
  std::vector<ChartSegment> dashes;
  if (n < 1) return dashes;
  dashes.reserve(static_cast<size_t>(n));
  const double stepX = dx / static_cast<double>(n);
  const double stepY = dy / static_cast<double>(n);
  for (int64_t k = 0; k < n; ++k) {
    const double x = segment.x1 + static_cast<double>(k) * stepX;
    const double y = segment.y1 + static_cast<double>(k) * stepY;
    dashes.push_back({x, y, x + 0.5 * stepX, y + 0.5 * stepY});
  }
  return dashes;
}

std::vector<HalfWavePeak> HalfWavePeaks(const TSingleDynArray& samples, int first, int count) {
  std::vector<HalfWavePeak> peaks;
  first = std::max(first, 1);
  const int64_t end =
      std::min<int64_t>(int64_t{first} + std::max(count, 0), static_cast<int64_t>(samples.size()));
  int64_t i = first;
  while (i < end) {
    const int sign = SignOf(samples[i]);
    HalfWavePeak peak{static_cast<int>(i), std::fabs(samples[i])};
    for (; i < end && SignOf(samples[i]) == sign; ++i) {
      if (std::fabs(samples[i]) > peak.magnitude)
        peak = {static_cast<int>(i), std::fabs(samples[i])};
    }
    peaks.push_back(peak);
  }
  return peaks;
}

ComplianceChartPlan PlanComplianceChart(const TComplianceTable& curve,
                                        const ComplianceChartOptions& options,
                                        const ComplianceMeasurement& measurement, int plotWidth,
                                        int plotHeight) {
  ComplianceChartPlan plan;
  SetRangesFromCurve(curve, options.lineCount, plan);
  for (int i = 0; i < std::clamp(options.lineCount, 0, kComplianceLineCount); ++i) {
    const ComplianceLine& line = curve[i];
    for (int j = 1; j < std::min(line.Count, kCompliancePointCount); ++j) {
      plan.lines.push_back(
          {{line.Frequency[j - 1], line.Velocity[j - 1], line.Frequency[j], line.Velocity[j]},
           options.curvePen});
    }
  }
  for (size_t i = 0; i < kDinLevelLines.size(); ++i) {
    if (!options.levelLines[i]) continue;
    const double level = kDinLevelLines[i].level;
    plan.lines.push_back({{plan.xLow, level, plan.xHigh, level}, options.levelPen});
  }
  plan.boldMarkers = options.type != ComplianceType::kAllZeroCrossings;
  if (measurement.peakData) {
    MarkRows(options, measurement, plan);
  } else if (options.type == ComplianceType::kAllZeroCrossings) {
    MarkHalfWaves(options, measurement, plan);
  } else {
    MarkPeakValues(options, measurement, plan);
  }
  DropMarkersOnSamePixel(plan, plotWidth, plotHeight);
  return plan;
}

}  // namespace tembrix
