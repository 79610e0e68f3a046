// The compliance chart as the report draws it: its items and ranges from the report options and
// the result values.
#include "analysis/compliance_chart_drawing.h"

#include <cmath>

#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "processing/compliance_chart.h"
#include "processing/report_captions.h"
#include "processing/result_values.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/mainwindow/shown_results.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

// Each test starts from the program windows, with the report options form, default captions and a
// 400 by 300 chart to draw on.
class ComplianceChartDrawing : public testing::ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    options = &*vibration_reportoptions_form;
    SetDefaultReportCaptions(captions);
    chart = std::make_unique<TRChart>(nullptr);
    chart->resize(400, 300);
  }
  // Collects the matching items in the order the chart holds them.
  std::vector<const TRChartItem*> ItemsOf(TRChartItemKind kind) const {
    std::vector<const TRChartItem*> found;
    for (const TRChartItem& item : chart->Items()) {
      if (item.Kind == kind) found.push_back(&item);
    }
    return found;
  }

  Tvibration_reportoptions_form* options = nullptr;
  ReportCaptions captions;
  std::unique_ptr<TRChart> chart;
};

TEST_F(ComplianceChartDrawing, PeakValuesWithCurveAndDashedLevelLine) {
  options->ComplianceColor->Font().SetColor(clRed);
  options->CompliancePenSize->SetValue(2);
  options->DIN4150_3_line1_hor->SetChecked(true);
  options->DIN4150_3_Style->SetChecked(true);
  MadeUpResults results{.peaks = {0, 12, 60, 4, 0, 0}, .dominantFrequencies = {0, 8, 150, 40, 0}};
  ShowMadeUpResults(results);
  DrawComplianceChart(*chart, captions, options->Choices().compliance);

  EXPECT_EQ(chart->Scale1X().Caption(), "frequency in Hz");
  // The x axis is expected to stay at 0 to 100 Hz although one dominant frequency is 150 Hz, so
  // that marker sits at the right edge. The y axis reaches the largest peak, 60.
  EXPECT_EQ(chart->Scale1X().RangeLow(), 0.0);
  EXPECT_EQ(chart->Scale1X().RangeHigh(), 100.0);
  EXPECT_EQ(chart->Scale1Y().RangeHigh(), 60.0);
  const auto lines = ItemsOf(TRChartItemKind::Line);
  ASSERT_EQ(lines.size(), 9u + 25u);  // three curve lines of three segments, 25 dashes of 4 Hz
  EXPECT_EQ(lines[0]->Color, clRed);
  EXPECT_EQ(lines[0]->LineWidth, 2);
  EXPECT_EQ(lines[9]->Color, clWindowText);
  // The level line is dashed: 25 dashes of 4 Hz across 100 Hz, the first from 0 to 2 Hz at level
  // 40, in the window text colour.
  EXPECT_EQ(std::make_tuple(lines[9]->X[0], lines[9]->X[1], lines[9]->Y[0]),
            std::make_tuple(0.0, 2.0, 40.0));
  const auto markers = ItemsOf(TRChartItemKind::Text);
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(std::make_tuple(markers[1]->X[0], markers[1]->Y[0], markers[1]->Text, markers[1]->Color,
                            markers[1]->TextSize, markers[1]->TextStyle.Bold),
            std::make_tuple(100.0, 60.0, std::string("y"), clLime, 8, true));
  EXPECT_EQ(chart->DataColor(), clBlack);

  // Without the level line only the nine curve lines remain. The zero-crossing type places the
  // third marker at the third zero-crossing frequency, 7 Hz.
  options->DIN4150_3_line1_hor->SetChecked(false);
  options->ComplianceType->SetItemIndex(static_cast<int>(ComplianceType::kMaxValueZeroCrossing));
  results.zeroCrossingFrequencies = {0, 5, 6, 7, 0};
  ShowMadeUpResults(results);
  DrawComplianceChart(*chart, captions, options->Choices().compliance);
  EXPECT_EQ(ItemsOf(TRChartItemKind::Line).size(), 9u);
  EXPECT_EQ(ItemsOf(TRChartItemKind::Text)[2]->X[0], 7.0);
}

TEST_F(ComplianceChartDrawing, EveryHalfWaveOfAWaveRecordIsMarkedAtItsPeak) {
  // 10 Hz at 1 kHz for one second: 20 half waves, each 50 samples long, half wave k with the
  // amplitude k + 1 so that no two markers share a pixel.
  constexpr int kSamples = 1000;
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    // Element 0 is unused, and Y and Z stay zero, so only X carries half waves.
    trace->TraceDataSingle.assign(1025, 0.0f);
  }
  for (int i = 1; i <= kSamples; ++i) {
    // (i - 1) / 50 gives amplitude 1 for samples 1 to 50 and 2 for samples 51 to 100. Sampling at
    // i - 0.5 puts every zero crossing between two samples.
    XTrace.TraceDataSingle[i] =
        static_cast<float>((1 + (i - 1) / 50) * std::sin(2 * M_PI * 10 * (i - 0.5) / 1000));
  }
  NumberOfSamples = kSamples;
  TimeIncrement = 1.0f;
  // An increment of 1 scaled by 0.001 gives 1 ms per sample.
  TimeScaleFactor = 0.001;
  FirstSelectedSample = 1;
  LastSelectedSample = kSamples;
  NumberOfSelectedSamples = kSamples;
  options->ComplianceType->SetItemIndex(static_cast<int>(ComplianceType::kAllZeroCrossings));
  options->ComplianceSymbols->SetItemIndex(static_cast<int>(ComplianceSymbols::kCircles));
  DrawComplianceChart(*chart, captions, options->Choices().compliance);

  std::vector<const TRChartItem*> xMarkers;
  for (const TRChartItem* item : ItemsOf(TRChartItemKind::Text)) {
    EXPECT_EQ(item->Text, "o");
    EXPECT_FALSE(item->TextStyle.Bold);
    // Blue markers are counted as those of X, the only trace with a signal.
    if (item->Color == clBlue) xMarkers.push_back(item);
  }
  ASSERT_EQ(xMarkers.size(), 20u);
  for (size_t k = 0; k < xMarkers.size(); ++k) {
    const TRChartItem* marker = xMarkers[k];
    SCOPED_TRACE(k);
    // The sampled crests fall slightly short of the amplitude, which the tolerance of 1 per cent
    // allows for.
    EXPECT_NEAR(marker->Y[0], k + 1.0, 1e-2 * (k + 1));
    // The wave's own zero-crossing frequency; the record's ends cut the waves around the first
    // and the last two peaks short.
    if (k >= 1 && k <= 17) {
      EXPECT_NEAR(marker->X[0], 10.0, 0.3);
    } else {
      EXPECT_GT(marker->X[0], 10.0);
    }
  }
}

TEST_F(ComplianceChartDrawing, PeakDataRowsAtTheirFrequencies) {
  // Peak data: each row has its own frequency, 10, 20 or 30 Hz, and rows 2 and 3 are selected.
  form->FileType->SetItemIndex(kPeakDataItem);
  XTrace.TraceDataSingle = {0, 1, 2, 3};
  YTrace.TraceDataSingle = {0, 4, 5, 6};
  ZTrace.TraceDataSingle = {0, 7, 8, 9};
  XFrequencyValues = YFrequencyValues = ZFrequencyValues = {0, 10, 20, 30};
  FirstSelectedSample = 2;
  LastSelectedSample = 3;
  options->ComplianceSymbolsColored->SetChecked(false);
  DrawComplianceChart(*chart, captions, options->Choices().compliance);
  const auto markers = ItemsOf(TRChartItemKind::Text);
  // Two rows of three components give six markers. markers[4] is expected to be the y marker of
  // row 3, at 30 Hz with value 6, and blue with coloured symbols off.
  ASSERT_EQ(markers.size(), 6u);
  EXPECT_EQ(
      std::make_tuple(markers[4]->X[0], markers[4]->Y[0], markers[4]->Text, markers[4]->Color),
      std::make_tuple(30.0, 6.0, std::string("y"), clBlue));
}

}  // namespace
}  // namespace tembrix
