#include "processing/compliance_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/fft.h"
#include "processing/peak_wave_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Where the chart lies when the curve gives no usable range: the built-in curve's.
constexpr double kFallbackFrequencyHigh = 100.0;
constexpr double kFallbackVelocityHigh = 50.0;
constexpr double kDashPeriod = 4.0;  // data units per dash and gap

constexpr std::array<char, 3> kComponentLetters{'x', 'y', 'z'};
constexpr char kCircle = 'o';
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

char MarkerSymbol(ComplianceSymbols symbols, int component) {
  return symbols == ComplianceSymbols::kCircles ? kCircle : kComponentLetters[component];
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
                              MarkerSymbol(options.symbols, c)});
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
    const char symbol = MarkerSymbol(symbols, c);
    const ChartColour colour = options.symbolsColoured ? kHalfWaveColours[c] : kComplianceBlue;
    for (const HalfWavePeak& peak : HalfWavePeaks(*trace, first, count)) {
      const double f =
          ZeroCrossingFrequency(peak.waveSamples, measurement.timeScale, measurement.interval);
      plan.yHigh = std::max(plan.yHigh, double{peak.magnitude});
      plan.markers.push_back({std::min(f, plan.xHigh), peak.magnitude, colour, symbol});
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
                            MarkerSymbol(options.symbols, c)});
  }
}

// A marker drawn again on a pixel that already shows the same marker changes nothing on the
// page; a record of a million samples would otherwise add a million text items.
void DropMarkersOnSamePixel(ComplianceChartPlan& plan, int plotWidth, int plotHeight) {
  if (plotWidth <= 0 || plotHeight <= 0) return;
  const double xSpan = plan.xHigh - plan.xLow;
  const double ySpan = plan.yHigh - plan.yLow;
  if (!(xSpan > 0) || !(ySpan > 0)) return;
  // The pixels each look (colour and symbol) has been drawn on; a chart shows a handful of looks.
  struct ShownLook {
    ChartColour colour;
    char symbol;
    std::vector<bool> pixels;
  };
  std::vector<ShownLook> shown;
  ShownLook* look = nullptr;
  size_t kept = 0;
  for (const ComplianceMarker& marker : plan.markers) {
    const double px = std::floor((marker.x - plan.xLow) / xSpan * plotWidth);
    const double py = std::floor((marker.y - plan.yLow) / ySpan * plotHeight);
    // The axis's upper end belongs to the last pixel; markers off the plot are clipped anyway.
    if (px >= 0 && px <= plotWidth && py >= 0 && py <= plotHeight) {
      const int x = px == plotWidth ? plotWidth - 1 : static_cast<int>(px);
      const int y = py == plotHeight ? plotHeight - 1 : static_cast<int>(py);
      if (look == nullptr || look->colour != marker.colour || look->symbol != marker.symbol) {
        const auto same = std::find_if(shown.begin(), shown.end(), [&](const ShownLook& l) {
          return l.colour == marker.colour && l.symbol == marker.symbol;
        });
        look = same != shown.end()
                   ? &*same
                   : &shown.emplace_back(
                         ShownLook{marker.colour, marker.symbol,
                                   std::vector<bool>(static_cast<size_t>(plotWidth) * plotHeight)});
      }
      const size_t pixel = static_cast<size_t>(y) * plotWidth + x;
      if (look->pixels[pixel]) continue;
      look->pixels[pixel] = true;
    }
    plan.markers[kept++] = marker;
  }
  plan.markers.resize(kept);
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
  if (first >= end) return peaks;
  std::vector<int64_t> starts;  // of each half wave; the first one's before the range
  const int firstSign = SignOf(samples[first]);
  int64_t firstStart = first;
  while (firstStart > 1 && SignOf(samples[firstStart - 1]) == firstSign) --firstStart;
  int64_t i = first;
  while (i < end) {
    const int sign = SignOf(samples[i]);
    starts.push_back(i == first ? firstStart : i);
    HalfWavePeak peak{static_cast<int>(i), std::fabs(samples[i]), 0};
    for (; i < end && SignOf(samples[i]) == sign; ++i) {
      if (std::fabs(samples[i]) > peak.magnitude) {
        peak = {static_cast<int>(i), std::fabs(samples[i]), 0};
      }
    }
    peaks.push_back(peak);
  }
  // The wave runs from the sample before its half wave to the one that ends the next half wave.
  // Where the record has no crossing on a side, the wave ends at the peak (before it) or at the
  // last crossing there is (after it).
  const size_t n = peaks.size();
  for (size_t j = 0; j < n; ++j) {
    const int64_t peak = peaks[j].index;
    const int64_t lower = starts[j] > 1 ? starts[j] - 1 : peak;
    const int64_t upper = j + 2 < n ? starts[j + 2] : (j + 1 < n ? starts[j + 1] : peak);
    peaks[j].waveSamples = static_cast<int>(upper - lower - 1);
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
