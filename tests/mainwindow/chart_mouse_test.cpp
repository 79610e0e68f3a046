// The mouse over the charts as the user moves and clicks it: the cursor read-out, the context box
// with copying, and the zoom modes.
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/vibration_hodogram_form.h"
#include "forms/radio_items.h"
#include "processing/cursor_readout.h"
#include "tests/mainwindow/seg2_project.h"
#include "vcl/clipboard.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

// At the 1 ms step that Tone uses, 1024 samples give just over a second of record.
constexpr int kSamples = 1024;

// A unit sine of hz Hz, with sample i at i / 1000 s.
std::vector<double> Tone(double hz) {
  std::vector<double> samples;
  for (int i = 0; i < kSamples; ++i)
    samples.push_back(std::sin(2 * std::numbers::pi * hz * i / 1000));
  return samples;
}

class ChartMouse : public testing::Seg2ProjectTest {
 protected:
  void LoadRecord() {
    // Three tones for the first three traces; the sample count is asserted so that every test
    // works on the whole record.
    WriteSeg2("rec.seg2", {Tone(10), Tone(20), Tone(40)});
    OpenProject();
    Load("rec.seg2");
    ASSERT_EQ(NumberOfSamples, kSamples);
  }
  // The value memo's lines, which hold the cursor read-out written by mouse moves.
  std::vector<std::string> Memo() const { return form->ValueMemo->Lines().ToVector(); }
  static QPoint PlotCentre(const TRChart& chart) { return chart.PlotRect().center(); }
};

TEST_F(ChartMouse, ReadOutShowsTheCursorPositionOfWaveData) {
  LoadRecord();
  TRChart& chart = *form->YComponentChart;
  const QPoint pixel = PlotCentre(chart);
  chart.UserMouseMove(pixel);
  const QPointF at = chart.PixelToChart(pixel);
  // The expected two lines come from the same read-out function, at the chart position that the
  // centre pixel maps to. For wave data the third line stays empty.
  const auto lines = TimeSeriesCursorLines(at.x(), at.y(), false);
  EXPECT_EQ(Memo(), (std::vector<std::string>{lines[0], lines[1], ""}));

  // A move over a spectrum writes "x:" into the first line and leaves the third line empty too.
  form->XFFTChart->UserMouseMove(PlotCentre(*form->XFFTChart));
  EXPECT_EQ(Memo().at(0).substr(0, 2), "x:");
  EXPECT_EQ(Memo().at(2), "");
}

TEST_F(ChartMouse, ReadOutShowsDateAndTimeOfPeakDataAndSpectraKeepTheThirdLine) {
  form->FileType->UserClickItem(kPeakDataItem);
  const TDateTime x = EncodeDateTime(2023, 4, 10, 14, 5, 33, 0);
  // Peak data read x as a date-time: the date, then the time, then y with four decimals.
  form->XComponentChartMouseMoveInChart(form->ZComponentChart, x, 2.75);
  EXPECT_EQ(Memo(), (std::vector<std::string>{"10.04.2023", "14:05:33", "y:2.7500"}));
  // A spectrum move rewrites only the first two lines; the third keeps the y of the peak data.
  form->XFFTChartMouseMoveInChart(form->ZFFTChart, 12.5, 0.5);
  EXPECT_EQ(Memo(), (std::vector<std::string>{"x:12.5000", "y:0.5000", "y:2.7500"}));
}

TEST_F(ChartMouse, RightClickOpensTheContextBoxNamingTheChart) {
  LoadRecord();
  const struct {
    TRChart* chart;
    const char* caption;
  } cases[] = {{form->XComponentChart, "x-component"},
               {form->YComponentChart, "y-component"},
               {form->ZComponentChart, "z-component"},
               {form->VectorSumChart, "vector sum component"},
               {form->AuxComponentChart, "aux-component"},
               {form->XFFTChart, "x-FFT"},
               {form->YFFTChart, "y-FFT"},
               {form->ZFFTChart, "z-FFT"},
               {form->AuxFFTChart, "aux-FFT"}};
  const TGroupBox& box = *form->WorkingGroupBox;
  for (const auto& c : cases) {
    // Hidden before each click, so every right click has to show the box again and caption it with
    // its chart's name.
    form->WorkingGroupBox->Hide();
    form->ChartMouseDown(c.chart, TMouseButton::mbRight);
    EXPECT_TRUE(box.Visible()) << c.caption;
    EXPECT_EQ(box.Caption(), c.caption);
    // At the chart's corner, moved up only as far as the working area's bottom edge demands.
    EXPECT_EQ(box.Left(), c.chart->Left()) << c.caption;
    EXPECT_EQ(box.Top(), std::min(c.chart->Top(), form->WorkingPanel->Height() - box.Height()))
        << c.caption;
  }

  form->WorkingGroupBox->Hide();
  // A left click opens nothing; only a right click does, and the box's close button hides it
  // again.
  form->ZFFTChart->UserMouseDown(TMouseButton::mbLeft, PlotCentre(*form->ZFFTChart));
  EXPECT_FALSE(form->WorkingGroupBox->Visible());
  form->ZFFTChart->UserMouseDown(TMouseButton::mbRight, PlotCentre(*form->ZFFTChart));
  EXPECT_EQ(form->WorkingGroupBox->Caption(), "z-FFT");
  form->WorkingGroupBoxClose->UserClick();
  EXPECT_FALSE(form->WorkingGroupBox->Visible());
}

// In a small window the box of the lowest chart would reach past the window's bottom, where its
// last choices ("pan", "zoom window") could not be clicked.
TEST_F(ChartMouse, TheContextBoxOfTheLowestChartOpensInsideTheWindow) {
  LoadRecord();
  // A width and height of 0 ask for the smallest size the window allows.
  form->SetBounds(form->Left(), form->Top(), 0, 0);  // the window's minimum size
  form->ZFFTChart->UserMouseDown(TMouseButton::mbRight, PlotCentre(*form->ZFFTChart));
  const QRect box = form->WorkingGroupBox->Widget().geometry();
  EXPECT_TRUE(form->WorkingPanel->Widget().rect().contains(box))
      << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  EXPECT_EQ(box.left(), form->ZFFTChart->Left());
  // To stay inside the panel, the box is moved up above the chart's top.
  EXPECT_LT(box.top(), form->ZFFTChart->Top());
}

TEST_F(ChartMouse, CopyPutsTheChartOfTheBoxOnTheClipboardAndClosesTheBox) {
  LoadRecord();
  form->VectorSum->UserClick();
  TRChart& chart = *form->VectorSumChart;
  ASSERT_TRUE(chart.Visible());
  // Text is put on the clipboard first, so an image of the chart's size shows that the copy
  // replaced it.
  SetClipboardText("before");
  chart.UserMouseDown(TMouseButton::mbRight, PlotCentre(chart));
  form->CopyToClipboard->UserClick();
  EXPECT_EQ(ClipboardImage().size(), QSize(chart.Width(), chart.Height()));
  EXPECT_FALSE(form->WorkingGroupBox->Visible());

  // The box's design caption names no chart.
  SetClipboardText("before");
  // A caption naming no chart copies nothing and leaves "before", yet the box still closes.
  form->WorkingGroupBox->SetCaption("edit");
  form->WorkingGroupBox->Show();
  form->CopyToClipboard->UserClick();
  EXPECT_EQ(ClipboardText(), "before");
  EXPECT_FALSE(form->WorkingGroupBox->Visible());
}

TEST_F(ChartMouse, ZoomModesReachTheFourComponentTimeSeriesAndNoDrawsTheFileAgain) {
  LoadRecord();
  form->ZComponentChart->UserMouseDown(TMouseButton::mbRight, PlotCentre(*form->ZComponentChart));
  // Zoom window reaches X, Y, Z and aux but not the vector sum or the spectra; pan then reaches
  // the aux chart as well.
  form->ZoomRadioGroup->UserClickItem(kZoomWindowItem);
  for (TRChart* chart : {form->XComponentChart, form->YComponentChart, form->ZComponentChart,
                         form->AuxComponentChart}) {
    EXPECT_EQ(chart->MouseAction(), TMouseAction::maZoomWindPos);
  }
  EXPECT_EQ(form->VectorSumChart->MouseAction(), TMouseAction::maNone);
  EXPECT_EQ(form->XFFTChart->MouseAction(), TMouseAction::maNone);
  form->ZoomRadioGroup->UserClickItem(kPanItem);
  EXPECT_EQ(form->AuxComponentChart->MouseAction(), TMouseAction::maPan);

  // Taken before narrowing to 0.2 to 0.3 s, so "no zoom" has to redraw the whole file, from 0 to
  // this end.
  const double fullEnd = form->XComponentChart->Scale1X().RangeHigh();
  form->XComponentChart->Scale1X().SetRange(0.2, 0.3);
  form->ZoomRadioGroup->UserClickItem(kNoZoomItem);
  EXPECT_EQ(form->XComponentChart->MouseAction(), TMouseAction::maNone);
  EXPECT_EQ(form->XComponentChart->Scale1X().RangeLow(), 0.0);
  EXPECT_EQ(form->XComponentChart->Scale1X().RangeHigh(), fullEnd);
}

TEST_F(ChartMouse, HodogramFollowsTheCursorOfTheComponentChartsOnly) {
  LoadRecord();
  Vibration_Hodogram_form->TimeRange->SetItemIndex(kPartRangeItem);
  Vibration_Hodogram_form->Show();
  form->XComponentChartMouseMoveInChart(form->YComponentChart, 0.5, 0);
  // processEvents lets queued updates reach the hodogram before LastCursorTime is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(LastCursorTime, 0.5);
  // The vector sum's cursor is no time the hodogram shows.
  form->VectorSumChartMouseMoveInChart(form->VectorSumChart, 0.9, 0);
  // After the vector sum move, LastCursorTime still holds 0.5.
  QCoreApplication::processEvents();
  EXPECT_EQ(LastCursorTime, 0.5);
}

}  // namespace
}  // namespace tembrix
