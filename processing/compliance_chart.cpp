#include "processing/compliance_chart.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "processing/half_wave_peaks.h"
#include "processing/peak_wave_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Where the chart lies when the curve gives no usable range: the built-in curve's.
constexpr double kFallbackFrequencyHigh = 100.0;
constexpr double kFallbackVelocityHigh = 50.0;
constexpr double kDashPeriod = 4.0;  // data units per dash and gap
// Dashes closer than this (a dash and a gap of a pixel each) look like a solid line.
constexpr double kSmallestDashPeriodPixels = 2.0;
// More dashes than a plot of any size can tell apart, for a view whose size is not known.
constexpr double kMostDashes = 100000;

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

struct PlotSize {
  int width;
  int height;
};

// Where the markers land on the plot: a marker drawn again on a pixel that already shows the same
// marker changes nothing on the page, and a record of a million samples would otherwise add a
// million text items. The ranges must be final before the first marker is placed.
class MarkerPixels {
 public:
  MarkerPixels(const ComplianceChartPlan& plan, const PlotSize& plot)
      : x_(plan.xLow, plan.xHigh, plot.width), y_(plan.yLow, plan.yHigh, plot.height) {}

  // The pixels shown in one look (colour and symbol); a chart shows a handful of looks.
  struct Look {
    ChartColour colour;
    char symbol;
    std::vector<uint8_t> shown;  // a byte a pixel: cheaper to look up than a bit
  };
  Look& LookOf(ChartColour colour, char symbol) {
    for (Look& look : looks_) {
      if (look.colour == colour && look.symbol == symbol) return look;
    }
    return looks_.emplace_back(
        Look{colour, symbol, std::vector<uint8_t>(static_cast<size_t>(x_.pixels) * y_.pixels)});
  }

  int Column(double x) const { return x_.PixelOf(x); }
  int Row(double y) const { return y_.PixelOf(y); }

  // False when `look` shows on that pixel already. Markers off the plot, and all markers of a
  // plot without size, are placed (the chart clips them).
  bool Place(Look& look, int column, int row) {
    if (column < 0 || row < 0) return true;
    uint8_t& shown = look.shown[static_cast<size_t>(row) * x_.pixels + column];
    if (shown != 0) return false;
    shown = 1;
    return true;
  }
  void Add(const ComplianceMarker& marker, std::vector<ComplianceMarker>& markers) {
    if (Place(LookOf(marker.colour, marker.symbol), Column(marker.x), Row(marker.y))) {
      markers.push_back(marker);
    }
  }

 private:
  struct Axis {
    Axis(double from, double to, int count)
        : low(from), span(to - from), pixels(count > 0 && span > 0 ? count : 0) {}
    // -1 off the axis; its upper end belongs to the last pixel.
    int PixelOf(double value) const {
      if (pixels == 0) return -1;
      const double scaled = (value - low) / span * pixels;
      if (!(scaled >= 0 && scaled < pixels + 1)) return -1;
      const int pixel = static_cast<int>(scaled);  // rounded down, as it is not negative
      return pixel == pixels ? pixels - 1 : pixel;
    }
    double low;
    double span;
    int pixels;
  };
  Axis x_;
  Axis y_;
  std::deque<Look> looks_;  // stays where it is while more are added
};

// A half wave's frequency depends only on the length of its wave, and a record has a few hundred
// lengths: the frequency and the column of each length are worked out once.
class WaveFrequencies {
 public:
  struct Place {
    double frequency;  // at the right end of the axis when beyond it
    int column;
  };

  WaveFrequencies(const ComplianceMeasurement& measurement, double xHigh,
                  const MarkerPixels& pixels)
      : measurement_(measurement), xHigh_(xHigh), pixels_(pixels) {}

  Place Of(int waveSamples) {
    if (waveSamples < 0 || waveSamples >= kKeptLengths) return Work(waveSamples);
    if (static_cast<size_t>(waveSamples) >= known_.size()) {
      known_.resize(static_cast<size_t>(waveSamples) + 1, {0.0, kUnknown});
    }
    Place& place = known_[waveSamples];
    if (place.column == kUnknown) place = Work(waveSamples);
    return place;
  }

 private:
  static constexpr int kKeptLengths = 1 << 16;
  static constexpr int kUnknown = -2;  // -1 is the column of a frequency off the axis

  Place Work(int waveSamples) const {
    const double f = std::min(
        ZeroCrossingFrequency(waveSamples, measurement_.timeScale, measurement_.interval), xHigh_);
    return {f, pixels_.Column(f)};
  }

  const ComplianceMeasurement& measurement_;
  double xHigh_;
  const MarkerPixels& pixels_;
  std::vector<Place> known_;
};

void MarkRows(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
              const PlotSize& plot, ComplianceChartPlan& plan) {
  if (options.symbols == ComplianceSymbols::kNone) return;
  MarkerPixels pixels(plan, plot);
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
      // The axes stay the curve's: a row beyond them, the one that exceeds most, is marked at
      // their edge rather than left out.
      pixels.Add({std::clamp(double{(*frequencies)[k]}, plan.xLow, plan.xHigh),
                  std::clamp(double{(*trace)[k]}, plan.yLow, plan.yHigh),
                  options.symbolsColoured ? kValueColours[c] : kComplianceBlue,
                  MarkerSymbol(options.symbols, c)},
                 plan.markers);
    }
  }
}

void MarkHalfWaves(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
                   const PlotSize& plot, ComplianceChartPlan& plan) {
  const int first = measurement.firstSelectedSample;
  const int count = measurement.lastSelectedSample - first + 1;
  std::array<std::vector<HalfWavePeak>, 3> peaks;
  for (int c = 0; c < 3; ++c) {
    if (measurement.traces[c] == nullptr) continue;
    peaks[c] = HalfWavePeaks(*measurement.traces[c], first, count);
    for (const HalfWavePeak& peak : peaks[c]) {
      plan.yHigh = std::max(plan.yHigh, double{peak.magnitude});
    }
  }
  // Without symbols the half waves still show their component letters.
  const ComplianceSymbols symbols = options.symbols == ComplianceSymbols::kCircles
                                        ? ComplianceSymbols::kCircles
                                        : ComplianceSymbols::kXYZ;
  MarkerPixels pixels(plan, plot);
  WaveFrequencies frequencies(measurement, plan.xHigh, pixels);
  for (int c = 0; c < 3; ++c) {
    const char symbol = MarkerSymbol(symbols, c);
    const ChartColour colour = options.symbolsColoured ? kHalfWaveColours[c] : kComplianceBlue;
    MarkerPixels::Look& look = pixels.LookOf(colour, symbol);
    for (const HalfWavePeak& peak : peaks[c]) {
      const WaveFrequencies::Place place = frequencies.Of(peak.waveSamples);
      if (pixels.Place(look, place.column, pixels.Row(peak.magnitude))) {
        plan.markers.push_back({place.frequency, peak.magnitude, colour, symbol});
      }
    }
  }
}

void MarkPeakValues(const ComplianceChartOptions& options, const ComplianceMeasurement& measurement,
                    const PlotSize& plot, ComplianceChartPlan& plan) {
  const std::array<double, 3>& frequencies = options.type == ComplianceType::kMaxValueFFT
                                                 ? measurement.dominantFrequencies
                                                 : measurement.zeroCrossingFrequencies;
  for (double v : measurement.peakValues) plan.yHigh = std::max(plan.yHigh, v);
  if (options.symbols == ComplianceSymbols::kNone) return;
  MarkerPixels pixels(plan, plot);
  for (int c = 0; c < 3; ++c) {
    // A frequency beyond the axis sits at its right end instead of widening it.
    pixels.Add({std::min(frequencies[c], plan.xHigh), measurement.peakValues[c],
                options.symbolsColoured ? kValueColours[c] : kComplianceBlue,
                MarkerSymbol(options.symbols, c)},
               plan.markers);
  }
}

// Narrows the parameter range [t0, t1] of the segment to the part inside the view (the
// Liang-Barsky clip); false when no part is inside.
bool ClipToView(const ChartSegment& segment, const ChartView& view, double& t0, double& t1) {
  const double dx = segment.x2 - segment.x1;
  const double dy = segment.y2 - segment.y1;
  const std::array<std::pair<double, double>, 4> edges = {{{-dx, segment.x1 - view.xLow},
                                                           {dx, view.xHigh - segment.x1},
                                                           {-dy, segment.y1 - view.yLow},
                                                           {dy, view.yHigh - segment.y1}}};
  for (const auto& [p, q] : edges) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
  }
  return t0 <= t1;
}

// The pixels that a run of dx by dy in data units covers in the view; infinite when the view
// has no size yet.
double PixelLength(double dx, double dy, const ChartView& view) {
  const double xSpan = view.xHigh - view.xLow;
  const double ySpan = view.yHigh - view.yLow;
  if (view.width <= 0 || view.height <= 0 || !(xSpan > 0) || !(ySpan > 0)) {
    return std::numeric_limits<double>::infinity();
  }
  return std::hypot(dx * view.width / xSpan, dy * view.height / ySpan);
}

}  // namespace

std::vector<ChartSegment> ChartLineSegments(bool dashed, const ChartSegment& segment,
                                            const ChartView& view) {
  if (!dashed) return {segment};
  const double dx = segment.x2 - segment.x1;
  const double dy = segment.y2 - segment.y1;
  // Round's halves to even, in double: a length of any size gives a count without overflow.
  const double n = std::nearbyint(std::sqrt(dx * dx + dy * dy) / kDashPeriod);
  std::vector<ChartSegment> dashes;
  if (!(n >= 1)) return dashes;
  double t0 = 0.0;
  double t1 = 1.0;
  if (!ClipToView(segment, view, t0, t1)) return dashes;
  auto at = [&](double t) { return std::pair{segment.x1 + t * dx, segment.y1 + t * dy}; };
  // Dash k covers the parameters k / n to (k + 0.5) / n of the segment.
  // A dash that only touches the edge, within rounding, is outside.
  constexpr double kTouch = 1e-9;
  const double first = std::max(0.0, std::floor(t0 * n - 0.5 + kTouch) + 1);
  const double last = std::min(n - 1, std::ceil(t1 * n - kTouch) - 1);
  if (last < first) return dashes;
  const double count = last - first + 1;
  if (count > kMostDashes ||
      count * kSmallestDashPeriodPixels > PixelLength(dx * (t1 - t0), dy * (t1 - t0), view)) {
    const auto [xa, ya] = at(t0);
    const auto [xb, yb] = at(t1);
    return {{xa, ya, xb, yb}};
  }
  dashes.reserve(static_cast<size_t>(last - first + 1));
  const double stepX = dx / n;
  const double stepY = dy / n;
  for (double k = first; k <= last; ++k) {
    const double x = segment.x1 + k * stepX;
    const double y = segment.y1 + k * stepY;
    dashes.push_back({x, y, x + 0.5 * stepX, y + 0.5 * stepY});
  }
  return dashes;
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
  const PlotSize plot{plotWidth, plotHeight};
  if (measurement.peakData) {
    MarkRows(options, measurement, plot, plan);
  } else if (options.type == ComplianceType::kAllZeroCrossings) {
    MarkHalfWaves(options, measurement, plot, plan);
  } else {
    MarkPeakValues(options, measurement, plot, plan);
  }
  return plan;
}

}  // namespace tembrix
