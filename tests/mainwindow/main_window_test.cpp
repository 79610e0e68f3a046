// The program's windows as they start: created once in their order, the main window's controls
// at their design defaults, the option column's height rule and the exclusive button groups.
#include <gtest/gtest.h>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "tests/mainwindow/program_windows.h"

namespace tembrix {
namespace {

using MainWindow = testing::ProgramWindowsTest;

TEST_F(MainWindow, CreatesEveryWindowWithItsCaption) {
  EXPECT_EQ(form->Caption(), "Tembrix");
  EXPECT_EQ(form->ClientWidth(), 1198);
  EXPECT_EQ(form->ClientHeight(), 605);
  EXPECT_EQ(Vibration_Display_Filtering_Form->Caption(), "Vibration_Display_Filtering_Form");
  EXPECT_EQ(vibration_report_form->Caption(), "Event/FFT Report");
  EXPECT_EQ(Vibration_Hodogram_form->Caption(), "Vibration_Hodogram_form");
  EXPECT_EQ(vibration_testsignal_form->Caption(), "test signal");
  EXPECT_EQ(vibration_EigenFrequencyAnalysis_form->Caption(), "Eigen Frequency Analysis");
  EXPECT_FALSE(vibration_report_form->isVisible());
}

TEST_F(MainWindow, CreationSetsTheMeasurementUnits) {
  // What a record loaded before may have left, which the fixture's reset would otherwise hide.
  DestroyAllWindows();
  // Each value differs from what creation sets, so every check below shows creation overwrote it
  // rather than left it.
  TimeUnit = std::string("s");
  LengthUnit = std::string("FEET");
  SwapBytes = true;
  TimeSeriesMaximum = 7.5;
  CreateAllWindows();
  // The fixture's form and dialog pointers are pointed at the windows just created, since the ones
  // they named were destroyed above.
  form = Vibration_Monitoring_Form;
  dialog = Vibration_Display_Filtering_Form;
  EXPECT_EQ(TimeUnit, "ms");
  EXPECT_EQ(LengthUnit, "METER");
  EXPECT_FALSE(SwapBytes);
  EXPECT_EQ(TimeSeriesMaximum, 0.0);
}

TEST_F(MainWindow, RadioGroupsStartAtTheirDesignItems) {
  struct Case {
    TRadioGroup* group;
    std::vector<std::string> items;
    int itemIndex;
  };
  // The free-form item is written with escaped question marks so no trigraph can form; its caption
  // is three question marks followed by "-free form.".
  const Case cases[] = {
      {form->FileType, {"wavedata", "peakdata"}, 0},
      {form->DataFormat,
       {"seg2", "txt-instantel", "txt-syscom", "txt-sigicom", "csv-VibraScope", "csv-menhir",
        "wav-ostrel", "csv-omnidots", "?\?\?-free form.", "sgy"},
       0},
      {form->SEG2Sorting, {"xyz", "zyx", "zxy", "yzx"}, 0},
      {form->OriginalVelocityGroupBox, {"displacement", "velocity", "acceleration"}, 1},
      {form->FreeBitGroup, {"16 bit", "32 bit", "32 bit FP", "64 bit FP"}, 0},
      {form->ReportGroupBox, {"event/FFT", "event", "FFT"}, 0},
      {form->FileOverviewCheck, {"date/time", "dom.frequ."}, 1},
      {form->FileOverviewCheck1, {"max.", "RMS-max"}, 0},
      {form->ZoomRadioGroup, {"no", "zoom", "pan", "zoom window"}, 0},
  };
  for (const Case& c : cases) {
    // The group's caption names the failing case in the test output.
    SCOPED_TRACE(c.group->Caption());
    // Comparing whole vectors checks the items' order and count as well as their text.
    EXPECT_EQ(c.group->Items().ToVector(), c.items);
    EXPECT_EQ(c.group->ItemIndex(), c.itemIndex);
  }
}

TEST_F(MainWindow, ToggleButtonsStartAtTheirDesignState) {
  for (TSpeedButton* down :
       {form->XComponent, form->YComponent, form->ZComponent, form->TimeSeries, form->FFT}) {
    // Streaming the caption names the button whose state is wrong.
    EXPECT_TRUE(down->Down()) << down->Caption();
  }
  for (TSpeedButton* up : {form->VectorSum, form->AuxComponent, form->Hodogram,
                           form->Transferfunction, form->TestSignal, form->Report, form->AutoReport,
                           form->SecondChannels, form->EighthChannels}) {
    EXPECT_FALSE(up->Down()) << up->Caption();
  }
  EXPECT_FALSE(form->AuxComponent->Visible());
  EXPECT_FALSE(form->SecondChannels->Visible());
  EXPECT_TRUE(form->Seg2IgnoreBlockSize->Checked());
  EXPECT_FALSE(form->FreeFormatPanel->Visible());
  // The read-out starts with x and y at 0 and an empty third line.
  EXPECT_EQ(form->ValueMemo->Lines().ToVector(), (std::vector<std::string>{"x: 0", "y: 0", ""}));
}

TEST_F(MainWindow, OptionColumnEndsAtTheLowestVisiblePanel) {
  // The fit is called after every show or hide, so the expected heights do not depend on a
  // visibility change resizing the column by itself.
  form->FitOptionColumnHeight();
  EXPECT_EQ(form->Panel3->Height(), 272);

  form->Seg2Panel->Hide();
  form->FreeFormatPanel->Show();
  form->FitOptionColumnHeight();
  // With the SEG-2 panel hidden and the free-format panel shown, the lowest visible panel ends
  // lower, so the column grows from 272 to 327; with both hidden it shrinks to 208.
  EXPECT_EQ(form->Panel3->Height(), 327);

  form->FreeFormatPanel->Hide();
  form->FitOptionColumnHeight();
  EXPECT_EQ(form->Panel3->Height(), 208);
}

// Below its minimum the tool strip's buttons would cover the cursor read-out; the minimum still
// fits a screen of 1024 x 600 pixels.
TEST_F(MainWindow, KeepsTheSmallestSizeItsControlsFitInAndFitsASmallScreen) {
  const QSize minimum = form->minimumSize();
  EXPECT_LE(minimum.width(), 1024);
  EXPECT_LE(minimum.height(), 600);
  // 800 x 500 is smaller than the minimum width, so the width is clamped to it; the height stays
  // 500 unless the minimum height is larger.
  form->SetBounds(form->Left(), form->Top(), 800, 500);
  EXPECT_EQ(form->Width(), minimum.width());
  EXPECT_EQ(form->Height(), std::max(500, minimum.height()));
  for (const QObject* child : form->Panel4->Widget().children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || widget->isHidden() || widget == &form->ValueMemo->Widget()) continue;
    // right() is the last pixel column a widget covers, so requiring it to be less than the memo's
    // left edge means no pixel is shared.
    EXPECT_LT(widget->geometry().right(), form->ValueMemo->Left())
        << widget->objectName().toStdString();
  }
}

// A wide folder tree leaves the header panel less room: its fields wrap onto further lines, each
// wide enough for its label, and the charts start below the taller panel.
TEST_F(MainWindow, HeaderFieldsFollowTheWidthTheyHave) {
  const int designHeight = form->InfoPanel->Height();
  // A width of 500 for the folder tree narrows the header panel, which must then grow taller.
  form->FolderTree1->SetWidth(500);
  EXPECT_GT(form->InfoPanel->Height(), designHeight);
  for (TLabeledEdit* edit : {form->DateLabel, form->DeviceLabel, form->DeviceSerialNoLabel,
                             form->Note1Label, form->Note5Label}) {
    const QRect field = edit->Widget().geometry();
    EXPECT_TRUE(form->InfoPanel->Widget().rect().contains(field)) << edit->EditLabel().Caption();
    EXPECT_GE(field.width(), edit->EditLabel().Width()) << edit->EditLabel().Caption();
  }
  // The first chart keeps a 10-pixel gap below the header panel, whatever height the panel has.
  EXPECT_EQ(form->XComponentChart->Top(), form->InfoPanel->Height() + 10);

  // A width of 119 gives back the design height and the chart's design position.
  form->FolderTree1->SetWidth(119);
  EXPECT_EQ(form->InfoPanel->Height(), designHeight);
  EXPECT_EQ(form->XComponentChart->Top(), designHeight + 10);
}

TEST_F(MainWindow, ButtonsSharingAGroupExcludeEachOther) {
  TSpeedButton* first = form->VectorSum;
  TSpeedButton* second = form->AuxComponent;
  // The auxiliary button starts hidden, so it is shown before clicks are sent to it.
  second->Show();
  second->UserClick();
  first->UserClick();
  EXPECT_TRUE(first->Down());
  EXPECT_FALSE(second->Down());
  second->UserClick();
  EXPECT_FALSE(first->Down());
  // A click on the group's only down button releases it, leaving no button down.
  second->UserClick();
  EXPECT_FALSE(second->Down()) << "all buttons of a group may be up";
  // The buttons of windows still to come spring back at a click; their groups hold from code.
  const std::pair<TSpeedButton*, TSpeedButton*> pairs[] = {
      {form->Report, form->AutoReport}, {form->Transferfunction, form->EigenFrequencyAnalysis}};
  for (const auto& [one, other] : pairs) {
    // Setting the second button down from code must release the first, because the group holds
    // even for buttons that spring back at a user click.
    one->SetDown(true);
    other->SetDown(true);
    EXPECT_FALSE(one->Down()) << one->Caption();
  }
}

TEST_F(MainWindow, ViewAndComponentButtonsLayTheChartsOutAgain) {
  // With the spectra hidden, the time chart spans the working panel less a 20-pixel margin.
  const int fullWidth = form->WorkingPanel->Width() - 20;
  form->FFT->UserClick();
  EXPECT_FALSE(form->XFFTChart->Visible());
  EXPECT_EQ(form->XComponentChart->Width(), fullWidth);
  // Hiding a component removes its chart while the other components' charts stay.
  form->XComponent->UserClick();
  EXPECT_FALSE(form->XComponentChart->Visible());
  EXPECT_TRUE(form->YComponentChart->Visible());
  // Showing the spectra again brings back only those of the components still shown.
  form->FFT->UserClick();
  EXPECT_TRUE(form->YFFTChart->Visible());
  EXPECT_FALSE(form->XFFTChart->Visible());
}

TEST_F(MainWindow, DataOptionsOpensTheDisplayDialogAndSpringsBack) {
  form->DataSpeedOption->UserClick();
  EXPECT_TRUE(Vibration_Display_Filtering_Form->isVisible());
  EXPECT_FALSE(form->DataSpeedOption->Down());
  // The dialog is hidden again so it does not stay open after this test.
  Vibration_Display_Filtering_Form->Hide();
}

TEST_F(MainWindow, ComponentButtonsAreIndependent) {
  // Releasing X leaves Y and Z down; the component buttons share no group.
  form->XComponent->UserClick();
  EXPECT_FALSE(form->XComponent->Down());
  EXPECT_TRUE(form->YComponent->Down());
  EXPECT_TRUE(form->ZComponent->Down());
}

}  // namespace
}  // namespace tembrix
