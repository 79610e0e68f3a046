#include "processing/compliance_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "processing/half_wave_peaks.h"
#include "processing/peak_wave_values.h"

namespace tembrix {
namespace {

ComplianceChartOptions BuiltInOptions() {
  ComplianceChartOptions options;
  options.lineCount = kBuiltInComplianceLineCount;
  options.curvePen = {0x123456, 2, false};
  options.levelPen = {0x654321, 3, false};
  return options;
}

struct MarkerLook {
  double x, y;
  ChartColour colour;
  std::string text;
  bool operator==(const MarkerLook&) const = default;
};
std::vector<MarkerLook> Looks(const ComplianceChartPlan& plan) {
  std::vector<MarkerLook> looks;
  for (const ComplianceMarker& m : plan.markers) {
    looks.push_back({m.x, m.y, m.colour, std::string(1, m.symbol)});
  }
  return looks;
}

TEST(ComplianceChart, PeakValuesOnTheBuiltInCurveWithLevelLines) {
  ComplianceChartOptions options = BuiltInOptions();
  options.levelLines = {true, false, true, false};
  ComplianceMeasurement measurement;
  measurement.peakValues = {12.0, 60.0, 4.0};
  measurement.dominantFrequencies = {8.0, 150.0, 40.0};
  measurement.zeroCrossingFrequencies = {9.0, 20.0, 30.0};
  ComplianceChartPlan plan =
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0);
  EXPECT_EQ(plan.xLow, 0.0);
  EXPECT_EQ(plan.xHigh, 100.0);
  EXPECT_EQ(plan.yHigh, 60.0);  // the largest peak widens the velocity axis
  ASSERT_EQ(plan.lines.size(), 3u * 3u + 2u);
  EXPECT_EQ(plan.lines[0].segment, (ChartSegment{0, 3, 10, 3}));
  EXPECT_EQ(plan.lines[0].pen.width, 2);
  EXPECT_EQ(plan.lines[8].segment, (ChartSegment{50, 40, 100, 50}));
  EXPECT_EQ(plan.lines[9].segment, (ChartSegment{0, 40, 100, 40}));
  EXPECT_EQ(plan.lines[10].segment, (ChartSegment{0, 15, 100, 15}));
  EXPECT_EQ(plan.lines[10].pen.colour, 0x654321);
  EXPECT_TRUE(plan.boldMarkers);
  // A frequency beyond the axis puts its marker at the axis's end.
  EXPECT_EQ(Looks(plan), (std::vector<MarkerLook>{{8, 12, kComplianceBlue, "x"},
                                                  {100, 60, kComplianceLime, "y"},
                                                  {40, 4, kComplianceRed, "z"}}));

  options.type = ComplianceType::kMaxValueZeroCrossing;
  options.symbols = ComplianceSymbols::kCircles;
  options.symbolsColoured = false;
  options.levelLines = {};
  plan = PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0);
  EXPECT_EQ(plan.lines.size(), 9u);
  EXPECT_EQ(Looks(plan), (std::vector<MarkerLook>{{9, 12, kComplianceBlue, "o"},
                                                  {20, 60, kComplianceBlue, "o"},
                                                  {30, 4, kComplianceBlue, "o"}}));
  options.symbols = ComplianceSymbols::kNone;
  EXPECT_TRUE(
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0).markers.empty());
}

TEST(ComplianceChart, DashedLinesAreCutInDataUnits) {
  const ChartView view{0, 100, 0, 50, 400, 300};
  const std::vector<ChartSegment> dashes = ChartLineSegments(true, {10, 20, 50, 40}, view);
  ASSERT_EQ(dashes.size(), 11u);  // length 44.72
  EXPECT_EQ(dashes[0], (ChartSegment{10, 20, 10 + 0.5 * 40 / 11, 20 + 0.5 * 20 / 11}));
  EXPECT_DOUBLE_EQ(dashes[10].x1, 10 + 10 * 40.0 / 11);
  EXPECT_TRUE(ChartLineSegments(true, {0, 3, 1, 3}, view).empty());
  EXPECT_TRUE(ChartLineSegments(true, {5, 5, 5, 5}, view).empty());
  EXPECT_EQ(ChartLineSegments(false, {0, 3, 1, 3}, view).size(), 1u);
}

TEST(ComplianceChart, DashesAreLaidOutOnlyWhereThePlotShowsThem) {
  const ChartView view{0, 100, 0, 50, 400, 300};
  // A level line far beyond the axis: the dashes of its first 100 Hz, in their places.
  const std::vector<ChartSegment> level = ChartLineSegments(true, {0, 40, 1e7, 40}, view);
  ASSERT_EQ(level.size(), 25u);
  EXPECT_EQ(level[0], (ChartSegment{0, 40, 2, 40}));
  EXPECT_EQ(level[24], (ChartSegment{96, 40, 98, 40}));
  // Starting outside, the first dash is the one that reaches in.
  EXPECT_EQ(ChartLineSegments(true, {-5, 10, 95, 10}, view).front().x1, -1.0);
  EXPECT_TRUE(ChartLineSegments(true, {0, 60, 100, 80}, view).empty());
  // On an axis of 1e6 Hz a 4 Hz dash is a fraction of a pixel: the line is drawn whole.
  const ChartView wide{0, 1e6, 0, 50, 400, 300};
  EXPECT_EQ(ChartLineSegments(true, {100, 10, 1e6, 20}, wide),
            (std::vector<ChartSegment>{{100, 10, 1e6, 20}}));
  const ChartView sizeless{0, 1e38, 0, 50, 0, 0};
  EXPECT_EQ(ChartLineSegments(true, {0, 10, 1e38, 10}, sizeless).size(), 1u);
}

TEST(ComplianceChart, EveryHalfWaveIsMarkedAtItsPeak) {
  // Half waves: {1, 3}, {-2, -5, -1}, {0, 2}, {-4}: zeros count as positive, a one-sample half
  // wave after a longer one is marked, and so is the one that ends the range.
  const TSingleDynArray samples{0, 9, 1, 3, -2, -5, -1, 0, 2, -4, 7};
  const std::vector<HalfWavePeak> peaks = HalfWavePeaks(samples, 2, 8);
  std::vector<std::pair<int, float>> found;
  for (const HalfWavePeak& p : peaks) found.emplace_back(p.first, p.magnitude);
  EXPECT_EQ(found, (std::vector<std::pair<int, float>>{{2, 3}, {4, 5}, {7, 2}, {9, 4}}));
  EXPECT_EQ(HalfWavePeaks(samples, 10, 5).size(), 1u);  // never reads past the array
  // Of equal maxima the first is the peak, where the wave starts for want of a crossing before.
  EXPECT_EQ(HalfWavePeaks({0, -1, -1, 2}, 1, 3)[0].waveSamples, 1);

  ComplianceChartOptions options = BuiltInOptions();
  options.type = ComplianceType::kAllZeroCrossings;
  options.symbols = ComplianceSymbols::kNone;
  ComplianceMeasurement measurement;
  measurement.firstSelectedSample = 2;
  measurement.lastSelectedSample = 9;
  const TSingleDynArray quiet{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const TSingleDynArray loud{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70};
  measurement.traces = {&samples, &quiet, &loud};
  measurement.interval = 10.0f;  // 1 / (n * 10 ms) = 100 / n Hz for a wave of n samples
  measurement.timeScale = 0.001;
  ComplianceChartPlan plan =
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0);
  EXPECT_FALSE(plan.boldMarkers);
  EXPECT_EQ(plan.yHigh, 50.0);  // sample 10 of "loud" lies outside the range
  // The first wave starts with the array (samples 3 to 6), the last two end with the range;
  // "quiet" has no crossing at all.
  EXPECT_EQ(Looks(plan), (std::vector<MarkerLook>{{100.0 / 3, 3, kComplianceBlue, "x"},
                                                  {20, 5, kComplianceBlue, "x"},
                                                  {50, 2, kComplianceBlue, "x"},
                                                  {0, 4, kComplianceBlue, "x"},
                                                  {0, 0, kComplianceGreen, "y"},
                                                  {0, 0, kComplianceRed, "z"}}));
  // A frequency beyond the axis puts its marker at the axis's end.
  measurement.interval = 1.0f;
  plan = PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0);
  EXPECT_EQ(plan.markers[1].x, 100.0);
}

// The first of the largest samples of a half wave.
int PeakIndex(const TSingleDynArray& samples, const HalfWavePeak& halfWave) {
  int i = halfWave.first;
  while (std::fabs(samples[i]) != halfWave.magnitude) ++i;
  return i;
}

// Each half wave's frequency is the zero-crossing frequency of the wave around its peak, with the
// range's end as the record's end, also where the range starts inside a half wave.
TEST(ComplianceChart, HalfWaveFrequenciesAreThoseOfTheWaveAroundEachPeak) {
  TSingleDynArray samples(4001, 0.0f);
  uint32_t noise = 7;
  for (size_t i = 1; i < samples.size(); ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double wobble = (noise >> 8) * (1.0 / (1 << 24)) - 0.5;
    // Zeros now and then: they count as positive.
    samples[i] = noise % 13 == 0
                     ? 0.0f
                     : static_cast<float>(3 * std::sin(i * 0.05) + std::sin(i * 0.7) + 2 * wobble);
  }
  struct Range {
    int first, last;
  };
  for (const Range range : {Range{1, 4000}, Range{17, 3000}, Range{2500, 2600}, Range{9, 9}}) {
    SCOPED_TRACE(range.first);
    const std::vector<HalfWavePeak> peaks =
        HalfWavePeaks(samples, range.first, range.last - range.first + 1);
    ASSERT_FALSE(peaks.empty());
    for (const HalfWavePeak& peak : peaks) {
      const double expected =
          ComputePeakWaveValues(samples, PeakIndex(samples, peak), range.last, 0.001, 2.0f, {})
              ->zeroCrossingFrequency;
      ASSERT_EQ(ZeroCrossingFrequency(peak.waveSamples, 0.001, 2.0f), expected) << peak.first;
    }
  }
}

TEST(ComplianceChart, PeakRowsOfThePartRangeAtTheirOwnFrequenciesOrAtTheEdgeBeyondTheAxes) {
  ComplianceChartOptions options = BuiltInOptions();
  options.symbolsColoured = false;
  ComplianceMeasurement measurement;
  measurement.peakData = true;
  measurement.firstSelectedSample = 2;
  measurement.lastSelectedSample = 3;
  const TSingleDynArray values{0, 1, 2, 80, 4};
  const TSingleDynArray frequencies{0, 10, 20, 150, 40};
  measurement.traces = {&values, &values, &values};
  measurement.frequencies = {&frequencies, &frequencies, &frequencies};
  measurement.peakValues = {99, 99, 99};  // not what peak data marks
  const ComplianceChartPlan plan =
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0);
  EXPECT_EQ(plan.yHigh, 50.0);
  EXPECT_EQ(plan.xHigh, 100.0);
  EXPECT_EQ(Looks(plan), (std::vector<MarkerLook>{{20, 2, kComplianceBlue, "x"},
                                                  {20, 2, kComplianceBlue, "y"},
                                                  {20, 2, kComplianceBlue, "z"},
                                                  {100, 50, kComplianceBlue, "x"},
                                                  {100, 50, kComplianceBlue, "y"},
                                                  {100, 50, kComplianceBlue, "z"}}));
}

TEST(ComplianceChart, CurvesWithoutARangeFallBackToTheBuiltInAxes) {
  ComplianceChartOptions options = BuiltInOptions();
  TComplianceTable curve;
  options.lineCount = 5;
  ComplianceChartPlan plan = PlanComplianceChart(curve, options, {}, 0, 0);
  EXPECT_EQ(std::tie(plan.xLow, plan.xHigh, plan.yLow, plan.yHigh),
            std::make_tuple(0.0, 100.0, 0.0, 50.0));
  curve[1] = ParseComplianceLine("7 0 7 0");  // one frequency, no velocity
  plan = PlanComplianceChart(curve, options, {}, 0, 0);
  EXPECT_EQ(std::tie(plan.xLow, plan.xHigh, plan.yHigh), std::make_tuple(0.0, 100.0, 50.0));
  curve[1] = ParseComplianceLine("5 1 250 12.5");
  plan = PlanComplianceChart(curve, options, {}, 0, 0);
  EXPECT_EQ(std::tie(plan.xLow, plan.xHigh, plan.yHigh), std::make_tuple(5.0, 250.0, 12.5));
}

TEST(ComplianceChart, MarkersOnOnePixelAreKeptOnceWithTheirValues) {
  ComplianceChartOptions options = BuiltInOptions();
  options.type = ComplianceType::kAllZeroCrossings;
  ComplianceMeasurement measurement;
  TSingleDynArray samples(2001, 0.0f);
  for (size_t i = 1; i < samples.size(); ++i) samples[i] = i % 2 ? 10.0f : -10.01f;
  measurement.traces = {&samples, nullptr, nullptr};
  measurement.firstSelectedSample = 1;
  measurement.lastSelectedSample = 2000;
  EXPECT_EQ(
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 0, 0).markers.size(),
      2000u);
  const ComplianceChartPlan plan =
      PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 400, 300);
  ASSERT_EQ(plan.markers.size(), 1u);  // 10 and 10.01 mm/s share a pixel at 50 mm/s / 300 px
  EXPECT_EQ(plan.markers[0].y, 10.0);
  EXPECT_EQ(PlanComplianceChart(BuiltInComplianceCurve(), options, measurement, 400, 30000)
                .markers.size(),
            2u);
}

}  // namespace
}  // namespace tembrix
