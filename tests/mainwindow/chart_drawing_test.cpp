// Drawing one trace or spectrum into a chart of the main window: what is drawn, the axes, the
// colours, the captions with their values and the result values recorded.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "forms/radio_items.h"
#include "processing/chart_captions.h"
#include "processing/component_traces.h"
#include "processing/peak_wave_values.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/mainwindow/shown_results.h"
#include "tests/processing/test_record.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

using testing::ProgramWindowsTest;
using testing::SetRecord;

// Frequencies get one decimal and amplitudes the decimals asked for. 31.25, 0.125 and 2.5 are
// exact binary values, so "31.3", "0.13" and "3" show that ties are rounded away from zero, not to
// the even digit.
TEST(ChartCaptions, NumbersAreFixedWithTheirDecimals) {
  EXPECT_EQ(CaptionFrequencyText(15.625), "15.6");
  EXPECT_EQ(CaptionFrequencyText(0.0), "0.0");
  EXPECT_EQ(CaptionFrequencyText(31.25), "31.3");
  EXPECT_EQ(CaptionAmplitudeText(0.125, 2), "0.13");
  EXPECT_EQ(CaptionAmplitudeText(2.5, 0), "3");
  EXPECT_EQ(CaptionAmplitudeText(1234.5678, 3), "1234.568");
}

TEST(ChartCaptions, BandLabelsShowTheDigitsOfTheirCentre) {
  // Octave labels are the ten bands from 1 to 500 Hz, with an empty entry at each end of the tick
  // text.
  EXPECT_EQ(BandTickText(false, 1), " |1|2|4|8|16|31.5|63|125|250|500| ");
  const std::string third = BandTickText(true, 1);
  // With step 1 every third-octave centre is labelled, from 1 Hz at the start to 800 Hz at the
  // end.
  EXPECT_EQ(third.substr(0, 32), " |1|1.25|1.6|2|2.5|3.1|4|5|6.3|8");
  EXPECT_EQ(third.substr(third.size() - 18), "|400|500|630|800| ");
  // With step 2 the 1 Hz label is blanked and every second label from 1.25 Hz on is kept, so the
  // blanked fields show as doubled bars.
  EXPECT_EQ(BandTickText(true, 2).substr(0, 17), " ||1.25||2||3.1||");
  // 75 characters of the scale font decide whether every label fits.
  EXPECT_EQ(ThirdOctaveLabelStep(599, 8), 2);
  // For the argument 8 the boundary lies exactly at 600: one pixel less already needs step 2.
  EXPECT_EQ(ThirdOctaveLabelStep(600, 8), 1);
}

TEST(ChartCaptions, UnitsFollowTheDimensionExceptForTheAuxChannel) {
  struct Case {
    int dimension;
    Component component;
    const char *unit, *label;
  };
  // Dimensions 0, 1 and 2 give mm, mm/s and mm/s**2 with the labels smax, vmax and amax, and the
  // vector sum follows them too. The aux channel ignores the dimension and gets the unit " " with
  // the plain label "max".
  const Case cases[] = {{0, Component::kX, "mm", "smax"},
                        {1, Component::kZ, "mm/s", "vmax"},
                        {2, Component::kVectorSum, "mm/s**2", "amax"},
                        {1, Component::kAux, " ", "max"}};
  for (const Case& c : cases) {
    const AmplitudeTexts texts = AmplitudeTextsFor(c.dimension, c.component);
    EXPECT_EQ(texts.unit, c.unit);
    EXPECT_EQ(texts.peakLabel, c.label);
  }
}

TEST(ChartCaptions, ABandSpectrumIsNamedByItsComponent) {
  struct Case {
    Component component;
    bool thirdOctave;
    const char* caption;
  };
  // The component name comes before a hyphen, except for the vector sum, which gets no prefix.
  // Third octaves read "1/3 Octave" and whole octaves read "octave".
  const Case cases[] = {{Component::kX, false, "X-octave spectrum"},
                        {Component::kZ, true, "Z-1/3 Octave spectrum"},
                        {Component::kAux, false, "aux-octave spectrum"},
                        {Component::kVectorSum, false, "octave spectrum"}};
  for (const Case& c : cases) {
    EXPECT_EQ(BandSpectrumCaption(c.component, c.thirdOctave, std::nullopt, 2), c.caption);
  }
}

class ChartDrawing : public ProgramWindowsTest {
 protected:
  // Eight samples at 1 ms: the peak 2 at sample 2 in a half wave of samples 2 and 3, followed by
  // one of samples 4 to 6, so the wave around the peak has 5 samples: 200 Hz.
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    const std::vector<float> x = {-0.5f, 2, 1, -1, -1, -1, 1, 1};
    // The generator gets each sample's 1-based index, hence x[i - 1]. It ignores the channel, so
    // every channel holds these eight values.
    SetRecord(8, 1.0f, [&x](int, int i) { return x[i - 1]; });
    // The vector sum and the aux channel as X, so that every chart shows the same values.
    VectorSumTrace.TraceDataSingle = AuxTrace.TraceDataSingle = XTrace.TraceDataSingle;
    // The shown results are computed from the data as it stands now, so a fixture that changes
    // data afterwards calls this again, as the derived fixtures do.
    form->ComputeShownResults();
  }
  // The chart of `component` draws its trace and spectrum.
  void Draw(TRChart& chart, const std::string& caption, Component component,
            bool asSpectrum = false) {
    // The chart gets both the component's trace and its spectrum, and asSpectrum decides which of
    // the two is drawn.
    form->ShowData(TraceOf(component), SpectrumOf(component), chart, asSpectrum, caption,
                   component);
  }
};

TEST_F(ChartDrawing, TimeSeriesCaptionsCarryTheValuesOfTheirChart) {
  // The KB and RMS values the results hold once the options ask for them.
  const auto running = [] {
    // Called only after the case's Draw, so it reads the maxima that this draw left in the
    // results.
    return " - KBFMax: " + CaptionAmplitudeText(Shown().kbfMaxima[1], 2) +
           " - RMSmax: " + CaptionAmplitudeText(Shown().rmsMaxima[1], 2);
  };
  struct Case {
    const char* name;
    std::function<void()> choose;
    TRChart* chart;
    const char* caption;
    Component component;
    std::string expected;
    bool withRunningValues = false;
  };
  // The cases run in order and their choices persist. KB and RMS stay on from the second case, yet
  // the vector sum and aux captions get no running values. The second channel group's X caption
  // does get them and is renamed "X2-component".
  const Case cases[] = {
      {"plain", [] {}, form->XComponentChart, "X-component", Component::kX,
       "X-component vmax: 2.00 mm/s - ZC: 200.0 Hz"},
      {"KB and RMS",
       [this] {
         dialog->KBValues->UserClick();
         dialog->RMSValues->UserClick();
       },
       form->XComponentChart, "X-component", Component::kX,
       "X-component vmax: 2.00 mm/s - ZC: 200.0 Hz", true},
      {"vector sum", [] {}, form->VectorSumChart, "vector-sum", Component::kVectorSum,
       "vector-sum vmax: 2.00 mm/s"},
      {"aux channel", [] {}, form->AuxComponentChart, "aux-channel", Component::kAux,
       "aux-channel max: 2.00   - ZC: 200.0 Hz"},
      {"second channel group",
       [this] {
         form->SecondChannels->Show();
         form->SecondChannels->SetDown(true);
       },
       form->XComponentChart, "X-component", Component::kX,
       "X2-component vmax: 2.00 mm/s - ZC: 200.0 Hz", true},
      {"without values",
       [this] {
         form->SecondChannels->SetDown(false);
         // With CaptionWithValues off, only the bare caption given to Draw remains, even for a
         // component with a wave.
         CaptionWithValues = false;
       },
       form->YComponentChart, "Y-component", Component::kY, "Y-component"},
  };
  // The aux caption is the value, a space, the unit " " and then " - ", which gives its three
  // spaces before the separator.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose();
    Draw(*c.chart, c.caption, c.component);
    EXPECT_EQ(c.chart->Caption(), c.expected + (c.withRunningValues ? running() : ""));
  }
  // The peak 2 is sample 2, one 1 ms step after the first sample, so its time is 0.001 s.
  EXPECT_DOUBLE_EQ(ShownPeakTimes()[Component::kVectorSum], 0.001);
  EXPECT_DOUBLE_EQ(ShownZeroCrossingFrequencies()[Component::kAux], 200.0);
  EXPECT_EQ(Shown().traces[Component::kVectorSum].wave.zeroCrossingFrequency, 0.0)
      << "the vector sum's wave is not evaluated";
}

TEST_F(ChartDrawing, TimeSeriesIsDrawnAtTheSampleTimesWithinItsScale) {
  // A delay of -0.25 s moves every sample: the first lies at -0.25 and the eighth 7 ms later at
  // -0.243. The X scale ends right at the last sample, with no margin.
  TimeDelay = -0.25f;
  Draw(*form->VectorSumChart, "vector-sum", Component::kVectorSum);
  const TRChartItem& line = form->VectorSumChart->Items().at(0);
  EXPECT_EQ(line.PointCount(), 8u);
  EXPECT_DOUBLE_EQ(line.PointX(0), -0.25);
  EXPECT_DOUBLE_EQ(line.PointX(7), -0.243);
  EXPECT_EQ(line.PointY(1), 2.0);
  EXPECT_DOUBLE_EQ(form->VectorSumChart->Scale1X().RangeHigh(), -0.243);
  // The vector sum has no negative values: its axis starts at 0.
  EXPECT_EQ(form->VectorSumChart->Scale1Y().RangeLow(), 0.0);
  EXPECT_EQ(form->VectorSumChart->Scale1Y().RangeHigh(), 2.0);
  EXPECT_EQ(form->VectorSumChart->Scale1X().Caption(), "time in s");
}

TEST_F(ChartDrawing, ManualScaleWithAnEmptyLimitFallsBackToAutomaticMax) {
  // TimeSeriesMaximum supplies the automatic maximum used when the manual upper limit is empty.
  // The typed lower limit -1 is then dropped and the axis starts at -5.
  TimeSeriesMaximum = 5.0;
  dialog->DisplayScale->UserClickItem(kManualScaleItem);
  dialog->YScaleMin->UserType("-1");
  dialog->YScaleMax->UserType("");
  Draw(*form->XComponentChart, "X-component", Component::kX);
  EXPECT_EQ(dialog->DisplayScale->ItemIndex(), kAutomaticMaxScaleItem);
  EXPECT_EQ(dialog->YScaleMax->Text(), "5");
  EXPECT_EQ(form->XComponentChart->Scale1Y().RangeLow(), -5.0);

  // With both limits filled, manual scaling keeps them as typed, even when they are not symmetric.
  dialog->DisplayScale->UserClickItem(kManualScaleItem);
  dialog->YScaleMin->UserType("-3");
  dialog->YScaleMax->UserType("4");
  Draw(*form->XComponentChart, "X-component", Component::kX);
  EXPECT_EQ(form->XComponentChart->Scale1Y().RangeLow(), -3.0);
  EXPECT_EQ(form->XComponentChart->Scale1Y().RangeHigh(), 4.0);
}

TEST_F(ChartDrawing, ColouredDataGiveEachComponentItsColour) {
  // Without ColoredData every component is drawn black; with it, X, Y and Z are blue, lime and
  // red.
  const TColor black[] = {clBlack, clBlack, clBlack};
  const TColor coloured[] = {clBlue, clLime, clRed};
  TRChart* charts[] = {form->XComponentChart, form->YComponentChart, form->ZComponentChart};
  for (const TColor* colours : {black, coloured}) {
    for (size_t c = 0; c < kXYZComponents.size(); ++c) {
      Draw(*charts[c], "component", kXYZComponents[c]);
      EXPECT_EQ(charts[c]->Items().at(0).Color, colours[c]) << c;
    }
    // Toggled after each pass: on for the second pass, and off again after it.
    dialog->ColoredData->UserClick();
  }
}

TEST_F(ChartDrawing, EmptySelectionLeavesChartAndValues) {
  Draw(*form->XComponentChart, "X-component", Component::kX);
  const std::string caption = form->XComponentChart->Caption();
  // With no samples selected, Draw keeps the earlier caption and shown values, although the data
  // and the caption passed in have changed.
  NumberOfSelectedSamples = 0;
  LastSelectedSample = 0;
  // TraceDataSingle is 1-based, so index 2 is the peak sample; if it were read, the peak would
  // become 9.
  XTrace.TraceDataSingle[2] = 9.0f;
  Draw(*form->XComponentChart, "changed", Component::kX);
  EXPECT_EQ(form->XComponentChart->Caption(), caption);
  EXPECT_EQ(ShownPeakValues()[1], 2.0);
  EXPECT_FALSE(form->XComponentChart->Items().empty());
}

class SpectrumDrawing : public ChartDrawing {
 protected:
  // 200 values at 0.5 Hz: 1 everywhere, 9 at 2 Hz and 3 at 30 Hz.
  void SetUp() override {
    ChartDrawing::SetUp();
    // Bin k lies at (k - 1) * 0.5 Hz, so bin 5 is 2 Hz and bin 61 is 30 Hz. Index 0 is no bin,
    // hence 201 entries for 200 values.
    FrequencyIncrement = 0.5f;
    NumberOfSpectrumValues = 200;
    XFrequencyValues.assign(201, 1.0f);
    XFrequencyValues[5] = 9.0f;
    XFrequencyValues[61] = 3.0f;
    form->ComputeShownResults();
  }
};

TEST_F(SpectrumDrawing, PartShowsOnlyTheChosenFrequenciesAndLeavesTheSpectrum) {
  // Kept to check at the end that showing a part leaves the stored spectrum unchanged.
  const TSingleDynArray spectrum = XFrequencyValues;
  dialog->SpectrumDataRange->UserClickItem(kPartRangeItem);
  dialog->SpectrumDataXMin->UserType("10");
  dialog->SpectrumDataXMax->UserType("50");
  Draw(*form->XFFTChart, "X-spectrum", Component::kX, true);

  // 10 / 0.5 + 1 = 21 and 50 / 0.5 + 1 = 101, so 101 - 21 + 1 = 81 bins are shown.
  EXPECT_EQ(SpectrumFirstBin, 21);
  EXPECT_EQ(SpectrumLastBin, 101);
  EXPECT_EQ(SpectrumBinCount, 81);
  const TRChartItem& line = form->XFFTChart->Items().at(0);
  ASSERT_EQ(line.PointCount(), 82u);  // from the origin, then the 81 values shown
  EXPECT_EQ(line.PointX(0), 0.0);
  EXPECT_EQ(line.PointX(1), 10.0);
  EXPECT_EQ(line.PointX(81), 50.0);
  EXPECT_EQ(ShownDominantFrequencies()[1], 30.0) << "the 9 at 2 Hz is not shown";
  EXPECT_EQ(form->XFFTChart->Caption(), "X-spectrum - dom. frequ.: 30.0 Hz - ampl.: 3.00");
  // The Y scale follows the tallest value shown, 3, not the 9 outside the part.
  EXPECT_EQ(form->XFFTChart->Scale1Y().RangeHigh(), 3.0);
  EXPECT_EQ(XFrequencyValues, spectrum);
}

TEST_F(SpectrumDrawing, OctaveBandsAreBarsWithTheirLabelsAndTheRootOfTheirSquares) {
  NumberOfSpectrumValues = 2000;
  XFrequencyValues.assign(2001, 0.0f);
  // Bin 17 is (17 - 1) * 0.5 = 8 Hz and bin 127 is 63 Hz, each the only nonzero bin in its octave
  // band.
  XFrequencyValues[17] = 1.0f;   // 8 Hz
  XFrequencyValues[127] = 2.0f;  // 63 Hz
  form->ComputeShownResults();
  dialog->FrequencySpectrumArt->UserClickItem(static_cast<int>(FrequencySpectrumArt::kOctaveRMS));
  Draw(*form->XFFTChart, "X-spectrum", Component::kX, true);

  const std::vector<TRChartItem>& bars = form->XFFTChart->Items();
  ASSERT_EQ(bars.size(), 10u);
  // The seventh bar, the 63 Hz band, spans 6.6 to 7.4 around position 7, so band n stands at n +
  // 1. With ten bands the X scale ends at 11.
  EXPECT_EQ(bars[6].Kind, TRChartItemKind::Rectangle);
  EXPECT_EQ(bars[6].X, (std::vector<double>{6.6, 7.4}));
  EXPECT_EQ(bars[6].Y, (std::vector<double>{0.0, 1.0}));  // sqrt(2 * 2) * 0.5 Hz
  // The 8 Hz band: sqrt(1 * 1) * 0.5 = 0.5.
  EXPECT_EQ(bars[3].Y[1], 0.5);
  EXPECT_EQ(form->XFFTChart->Scale1X().UserTickText(), " |1|2|4|8|16|31.5|63|125|250|500| ");
  EXPECT_EQ(form->XFFTChart->Scale1X().RangeHigh(), 11.0);
  EXPECT_EQ(form->XFFTChart->Scale1Y().RangeHigh(), 1.0);
  // The RSS over the bands is sqrt(1.0² + 0.5²) = sqrt(1.25) ≈ 1.118, shown as 1.12.
  EXPECT_EQ(form->XFFTChart->Caption(),
            "X-octave spectrum - max. frequ.: 63.0 Hz - ampl.: 1.00 - RSS: 1.12");
  EXPECT_EQ(ShownDominantFrequencies()[1], 63.0);
}

class PeakRowDrawing : public ChartDrawing {
 protected:
  // Seven rows a minute apart with their frequencies.
  void SetUp() override {
    ChartDrawing::SetUp();
    form->FileType->UserClickItem(kPeakDataItem);
    const std::vector<float> x = {1, 5, 2, 3, 1, 1, -9};
    // Rows are 60000 ms apart, while SampleTimes holds days: row i lies i / 1440 days, that is i
    // minutes, after Start. Index 0 is unused.
    SetRecord(7, 60000.0f, [&x](int, int i) { return x[i - 1]; });
    SampleTimes.assign(8, 0.0);
    XFrequencyValues.assign(8, 0.0f);
    for (int i = 1; i <= 7; ++i) {
      SampleTimes[i] = Start() + i / 1440.0;
      // Row i has 10 * i Hz, so the dominant frequency tells which row it was taken from.
      XFrequencyValues[i] = 10.0f * i;
    }
    form->ComputeShownResults();
  }
  static double Start() { return EncodeDate(2019, 5, 3); }
};

TEST_F(PeakRowDrawing, AverageNumberDrawsEveryGroupAtItsLastRow) {
  dialog->PeakDataDisplayType->UserClickItem(kLinesDisplayItem);
  // Groups of three rows: rows 1 to 3 and rows 4 to 6 each give one point at the time of their
  // last row. Row 7 forms no full group and is not drawn.
  dialog->PeakDataHistogram->UserSetValue(3);
  // The dots value becomes the line width, checked below as 2.
  dialog->PeakDataDots->UserSetValue(2);
  Draw(*form->XComponentChart, "X-component", Component::kX);

  const TRChartItem& line = form->XComponentChart->Items().at(0);
  EXPECT_EQ(line.X, (std::vector<double>{SampleTimes[3], SampleTimes[6]}));
  // By default each group shows its largest row: max(1, 5, 2) = 5 and max(3, 1, 1) = 3.
  EXPECT_EQ(line.Y, (std::vector<double>{5.0, 3.0}));
  EXPECT_EQ(line.LineWidth, 2);
  // The -9 of row 7 still counts as the peak 9, with row 7's time and its 70 Hz, although row 7 is
  // not drawn.
  EXPECT_EQ(ShownPeakValues()[1], 9.0);
  EXPECT_EQ(ShownPeakTimes()[1], SampleTimes[7]);
  EXPECT_EQ(ShownDominantFrequencies()[1], 70.0);
  EXPECT_EQ(form->XComponentChart->Caption(), "X-component vmax: 9.00 mm/s");
  EXPECT_EQ(form->XComponentChart->Scale1X().LabelType(), TLabelType::ftDateTime);
  // Half a bar of three rows beyond the last group; the first group stands further in.
  EXPECT_DOUBLE_EQ(form->XComponentChart->Scale1X().RangeLow(), SampleTimes[1]);
  EXPECT_NEAR(form->XComponentChart->Scale1X().RangeHigh(), SampleTimes[7] + 0.5 / 1440.0,
              1e-9);  // date-times in days: a minute is about 7e-4
  EXPECT_EQ(form->XComponentChart->Scale1Y().RangeLow(), 0.0);

  // With the max value off, the groups show their means: (1 + 5 + 2) / 3 = 8/3 and (3 + 1 + 1) / 3
  // = 5/3.
  dialog->PeakDataHistogramMaxValue->UserClick();
  Draw(*form->XComponentChart, "X-component", Component::kX);
  EXPECT_EQ(form->XComponentChart->Items().at(0).Y, (std::vector<double>{8.0 / 3, 5.0 / 3}));
}

// The bars of a monitor's export, 10 to 100,000 rows a minute apart, each of height 1 + (k mod 4)
// with a bar of 20 in the middle: every bar is drawn, and the picture shows them up to the tallest.
TEST_F(PeakRowDrawing, EveryRowOfALongRecordIsDrawnAsItsBar) {
  TRChart& chart = *form->XComponentChart;
  dialog->ColoredData->UserClick();  // blue bars among the black axes and texts
  for (int rows : {10, 600, 100000}) {
    SCOPED_TRACE(rows);
    // Row rows / 2 (5, 300 or 50000) is the bar of 20; every other row is 1 + i % 4, between 1 and
    // 4.
    SetRecord(rows, 60000.0f, [rows](int, int i) { return i == rows / 2 ? 20.0f : 1.0f + i % 4; });
    SampleTimes.assign(static_cast<size_t>(rows) + 1, 0.0);
    XFrequencyValues.assign(static_cast<size_t>(rows) + 1, 0.0f);
    for (int i = 1; i <= rows; ++i) SampleTimes[i] = Start() + i / 1440.0;
    form->ComputeShownResults();
    Draw(chart, "X-component", Component::kX);
    // Half a bar at both ends: the first and the last bar stand off the frame.
    EXPECT_NEAR(chart.Scale1X().RangeLow(), SampleTimes[1] - 0.5 / 1440.0, 1e-9);
    EXPECT_NEAR(chart.Scale1X().RangeHigh(), SampleTimes[rows] + 0.5 / 1440.0, 1e-9);

    ASSERT_EQ(chart.Items().size(), 1u);
    const TRChartItem& bars = chart.Items()[0];
    // Each row gives three points, ground, top and ground again, so 3 * rows points show that none
    // of the 100,000 rows is left out.
    ASSERT_EQ(bars.Y.size(), 3u * rows);
    for (int k = 1; k <= rows; ++k) {
      ASSERT_EQ(bars.X[3 * k - 2], SampleTimes[k]) << k;
      ASSERT_EQ(bars.Y[3 * k - 3], 0.0) << k;
      ASSERT_EQ(bars.Y[3 * k - 2], XTrace.TraceDataSingle[k]) << k;
      ASSERT_EQ(bars.Y[3 * k - 1], 0.0) << k;
    }
    // The picture shows the bars, the tallest one reaching the top of the plot.
    const QImage picture = chart.CopyToBitmap();
    // Smoothed edges blend the ink with the white behind it: a pixel nearer the ink counts.
    const QColor ink = ToQColor(bars.Color);
    // A pixel counts as ink when its red, green and blue differences from the bar colour sum to
    // less than 200.
    const auto inkish = [&ink](const QColor& pixel) {
      return std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                 std::abs(pixel.blue() - ink.blue()) <
             200;
    };
    int inked = 0;
    // Starts below the picture, so the first inked pixel sets it; the topmost ink is the tip of
    // the tallest bar.
    QPoint top(0, picture.height());
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!inkish(picture.pixelColor(x, y))) continue;
        ++inked;
        if (y < top.y()) top = QPoint(x, y);
      }
    }
    // Mapped back to chart units, the topmost ink has to give the bar of 20 within half a unit.
    EXPECT_NEAR(chart.PixelToChart(top).y(), 20.0, 0.5);
    // With few rows at least one pixel per row has to be inked, and with many rows at least half
    // the picture width, so bars merged into a single column fail.
    EXPECT_GT(inked, std::min(rows, picture.width() / 2));
  }
}

}  // namespace
}  // namespace tembrix
