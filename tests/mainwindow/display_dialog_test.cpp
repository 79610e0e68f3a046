// The display and filtering dialog: its design state, the controls that steer each other, the
// ranges it writes and the shared fonts it edits.
#include "data/date_helpers.h"
#include "forms/radio_items.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "tests/mainwindow/program_windows.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

using testing::ProgramWindowsTest;

// The items of a group whose items are an enum's values: its name table, in the enum's order.
template <size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
  return {names.begin(), names.end()};
}

class DisplayDialog : public ProgramWindowsTest {
 protected:
  // The dialog as the "data options" button opens it.
  void Open() {
    // Show followed by hide runs the dialog's opening step, so a test sees the values it fills in
    // on opening without leaving the window on screen.
    dialog->Show();
    dialog->hide();
  }
};

// Each radio group is checked against its item captions and its start index, straight from the
// fixture's fresh dialog.
TEST_F(DisplayDialog, RadioGroupsStartAtTheirDesignItems) {
  struct Case {
    TRadioGroup* group;
    std::vector<std::string> items;
    int itemIndex;
  };
  // Each case is a group, its captions in order and its design index; VelocityGroupBox is the only
  // group here that starts past item 0, at "velocity".
  const Case cases[] = {
      {dialog->DisplayScale, {"automatic", "automatic max.", "manual"}, 0},
      {dialog->DataRange, {"full", "part"}, 0},
      {dialog->VelocityGroupBox, {"displacement", "velocity", "acceleration"}, 1},
      {dialog->BandpassTaper, Names(kBandpassTaperNames), 0},
      {dialog->RMSTimeRange, Names(kRMSTimeRangeNames), 0},
      {dialog->KBTimeRange, Names(kKBTimeRangeNames), 0},
      {dialog->PeakDataDisplayType, {"histogram", "lines", "dots"}, 0},
      {dialog->FrequencySpectrumArt, Names(kFrequencySpectrumArtNames), 0},
      {dialog->TaperTimeSeries, {"no", "cos"}, 0},
      {dialog->SpectrumDisplayScale, {"automatic", "automatic max.", "manual"}, 0},
      {dialog->SpectrumDataRange, {"full", "part"}, 0},
  };
  // SCOPED_TRACE adds the group's caption to any failure, so the cases of this one loop can be
  // told apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group->Caption());
    EXPECT_EQ(c.group->Items().ToVector(), c.items);
    EXPECT_EQ(c.group->ItemIndex(), c.itemIndex);
  }
}

// Pins the design values: the KB corner texts and checks, the unchecked boxes, the spin ranges,
// which edits start disabled, the hidden peak boxes and two hints.
TEST_F(DisplayDialog, ValuesAndEnabledStatesStartAtTheirDesign) {
  EXPECT_EQ(dialog->KBHighPass->Text(), "5.6");
  EXPECT_EQ(dialog->KBHighCut->Text(), "80");
  EXPECT_TRUE(dialog->KBHighPassCheck->Checked());
  EXPECT_TRUE(dialog->KBHighCutCheck->Checked());
  EXPECT_TRUE(dialog->PeakDataHistogramMaxValue->Checked());
  // All nine boxes start unchecked; the caption is streamed so a failure names the box.
  for (TCheckBox* box :
       {dialog->YOffsetCorrection, dialog->Notchfilter_50Hz, dialog->Bandpass,
        dialog->ApplyCalibrationFactor, dialog->RMSValues, dialog->KBValues,
        dialog->PeakApplyCalibrationFactor, dialog->ColoredData, dialog->ShowGrid}) {
    EXPECT_FALSE(box->Checked()) << box->Caption();
  }
  // Each tuple is spin edit, minimum, maximum and start value; TaperEdit starts at its own minimum
  // of 10, and both peak spins at 1.
  const std::tuple<TSpinEdit*, int, int, int> spins[] = {
      {dialog->TaperEdit, 10, 1000, 10},
      {dialog->PeakDataHistogram, 1, 100, 1},
      {dialog->PeakDataDots, 1, 100, 1},
  };
  for (const auto& [spin, minValue, maxValue, value] : spins) {
    EXPECT_EQ(spin->MinValue(), minValue);
    EXPECT_EQ(spin->MaxValue(), maxValue);
    EXPECT_EQ(spin->Value(), value);
  }
  // These edits start disabled, which fits DataRange starting at "full" and DisplayScale at
  // "automatic", the two choices that disable them in the tests below.
  for (TLabeledEdit* edit : {dialog->DataRangeMin, dialog->DataRangeMax, dialog->DateMinPeakData,
                             dialog->TimeMaxPeakData, dialog->YScaleMin}) {
    EXPECT_FALSE(edit->Enabled()) << edit->EditLabel().Caption();
  }
  // The harmonics box follows Notchfilter_50Hz, which starts unchecked.
  EXPECT_FALSE(dialog->Notchfilter_50Hz_harmonics->Enabled());
  // KBHighPass is enabled because KBHighPassCheck starts checked.
  EXPECT_TRUE(dialog->KBHighPass->Enabled());
  // SpectrumDataXMin is enabled although SpectrumDataRange starts at "full"; the band spectrum
  // test below expects the same.
  EXPECT_TRUE(dialog->SpectrumDataXMin->Enabled());
  // The peak data boxes stay hidden while the form is on wave data; choosing peak data shows them,
  // as the file list tests check.
  EXPECT_FALSE(dialog->PeakDataGroupBox->Visible());
  EXPECT_FALSE(dialog->DataRangePeakData->Visible());
  EXPECT_EQ(dialog->TaperEdit->Hint(),
            "enter the size of the cos-taper in samples at the start and the end");
  EXPECT_EQ(dialog->KBHighCutCheck->Hint(),
            "if activated a high cut filter will be applied for the KB-calculation");
}

// The shared maxima are set before the clicks, so the clicks show them.
TEST_F(DisplayDialog, AutomaticMaxShowsTheMaximaInDisabledEdits) {
  TimeSeriesMaximum = 2.5;
  SpectrumMaximum = 0.125;
  dialog->DisplayScale->UserClickItem(kAutomaticMaxScaleItem);
  dialog->SpectrumDisplayScale->UserClickItem(kAutomaticMaxScaleItem);
  // The time series range is symmetric about zero: a maximum of 2.5 gives -2.5 to 2.5, while the
  // spectrum range runs from 0 up to its maximum 0.125.
  EXPECT_EQ(dialog->YScaleMin->Text(), "-2.5");
  EXPECT_EQ(dialog->YScaleMax->Text(), "2.5");
  EXPECT_EQ(dialog->SpectrumYScaleMin->Text(), "0");
  EXPECT_EQ(dialog->SpectrumYScaleMax->Text(), "0.125");
  EXPECT_FALSE(dialog->YScaleMax->Enabled());
  EXPECT_FALSE(dialog->SpectrumYScaleMax->Enabled());

  // Manual enables the limit edits but leaves the texts the automatic maximum put there.
  dialog->DisplayScale->UserClickItem(kManualScaleItem);
  EXPECT_TRUE(dialog->YScaleMin->Enabled());
  EXPECT_EQ(dialog->YScaleMax->Text(), "2.5") << "manual keeps the limits shown";
  // Back to plain automatic, the edits are disabled again.
  dialog->DisplayScale->UserClickItem(kAutomaticScaleItem);
  EXPECT_FALSE(dialog->YScaleMin->Enabled());
}

// A band spectrum allows only the full frequency range, while an amplitude spectrum may show a
// part.
TEST_F(DisplayDialog, BandSpectraKeepTheFrequencyAxisFull) {
  dialog->SpectrumDataRange->UserClickItem(kPartRangeItem);
  EXPECT_EQ(dialog->SpectrumDataRange->ItemIndex(), kPartRangeItem)
      << "amplitude spectra may show a part";
  // Choosing the third-octave mean spectrum moves SpectrumDataRange from "part" back to "full".
  dialog->FrequencySpectrumArt->UserClickItem(
      static_cast<int>(FrequencySpectrumArt::kThirdOctaveMean));
  EXPECT_EQ(dialog->SpectrumDataRange->ItemIndex(), kFullRangeItem);
  // A user click on "part" while a band spectrum is chosen is undone at once.
  dialog->SpectrumDataRange->UserClickItem(kPartRangeItem);
  EXPECT_EQ(dialog->SpectrumDataRange->ItemIndex(), kFullRangeItem) << "part springs back";
  // Under the forced "full" range the X limit edits still stay enabled.
  EXPECT_TRUE(dialog->SpectrumDataXMin->Enabled());
  EXPECT_TRUE(dialog->SpectrumDataXMax->Enabled());
}

TEST_F(DisplayDialog, CheckBoxesEnableTheirEdits) {
  // Two clicks toggle the notch box on and off, and the harmonics box follows each change.
  dialog->Notchfilter_50Hz->UserClick();
  EXPECT_TRUE(dialog->Notchfilter_50Hz_harmonics->Enabled());
  dialog->Notchfilter_50Hz->UserClick();
  EXPECT_FALSE(dialog->Notchfilter_50Hz_harmonics->Enabled());
  // KBHighCutCheck starts checked, so this one click unchecks it and disables KBHighCut.
  dialog->KBHighCutCheck->UserClick();
  EXPECT_FALSE(dialog->KBHighCut->Enabled());
  // SetChecked changes the box from code with no user click; the edit is expected to follow just
  // the same.
  dialog->KBHighPassCheck->SetChecked(false);
  EXPECT_FALSE(dialog->KBHighPass->Enabled()) << "also when code sets the box";
}

// The float 5.6f is not exactly 5.6, yet the edit shows "5.6", and 100 shows with no decimals:
// each corner is written with the digits its own value needs, not a fixed count.
TEST_F(DisplayDialog, OpeningShowsTheKBCornersWithTheirOwnDigits) {
  KBHighPassFrequency = 5.6f;
  KBHighCutFrequency = 100.0f;
  Open();
  EXPECT_EQ(dialog->KBHighPass->Text(), "5.6");
  EXPECT_EQ(dialog->KBHighCut->Text(), "100");
}

// On peak data, opening the dialog replaces the stored peak range with the times of the first and
// last rows.
TEST_F(DisplayDialog, OpeningResetsThePeakRangeToAllRows) {
  form->FileType->UserClickItem(kPeakDataItem);
  // SampleTimes is read from index 1, so entry 0 is padding and the three rows are indices 1 to 3.
  NumberOfSamples = 3;
  const TDateTime day = EncodeDate(2023, 2, 1);
  SampleTimes = {0, day + EncodeTime(10, 0, 0, 0), day + EncodeTime(10, 15, 0, 0),
                 day + EncodeTime(10, 30, 0, 0)};
  // Both ends start at midnight of the day, so the test can only pass if opening overwrites them.
  PeakDataRangeStart = day;
  PeakDataRangeEnd = day;
  Open();
  // Dates show as day.month.year and times as hours:minutes:seconds, taken from rows 1 and 3.
  EXPECT_EQ(dialog->DateMinPeakData->Text(), "01.02.2023");
  EXPECT_EQ(dialog->TimeMinPeakData->Text(), "10:00:00");
  EXPECT_EQ(dialog->DateMaxPeakData->Text(), "01.02.2023");
  EXPECT_EQ(dialog->TimeMaxPeakData->Text(), "10:30:00");
  EXPECT_EQ(PeakDataRangeStart, SampleTimes[1]);
  EXPECT_EQ(PeakDataRangeEnd, SampleTimes[3]);
}

TEST_F(DisplayDialog, OpeningWithoutPeakRowsLeavesThePeakRange) {
  // Wave data: opening leaves PeakDataRangeStart as it was, whatever the sample times hold.
  SampleTimes = {0, 45000.5, 45000.6};
  NumberOfSamples = 2;
  PeakDataRangeStart = 1.0;
  Open();
  EXPECT_EQ(PeakDataRangeStart, 1.0) << "wave data";
  form->FileType->UserClickItem(kPeakDataItem);
  // Peak data with zero rows also leaves the range alone, and the date edit stays empty.
  NumberOfSamples = 0;
  Open();
  EXPECT_EQ(PeakDataRangeStart, 1.0) << "peak data without rows";
  EXPECT_EQ(dialog->DateMinPeakData->Text(), "");
}

// Under "part" the typed seconds are taken on each keystroke, and a text that is no number is
// ignored without a message.
TEST_F(DisplayDialog, PartRangeShowsAndTakesTheTypedSeconds) {
  DataRangeStart = 1.5;
  DataRangeEnd = 3;
  // Part enables both the wave edits in seconds and the peak date and time edits.
  dialog->DataRange->UserClickItem(kPartRangeItem);
  EXPECT_TRUE(dialog->DataRangeMin->Enabled());
  EXPECT_TRUE(dialog->TimeMaxPeakData->Enabled());
  // The edits are filled from the stored range: 1.5 shows as "1.5" and 3 as "3", with no trailing
  // zeros.
  EXPECT_EQ(dialog->DataRangeMin->Text(), "1.5");
  EXPECT_EQ(dialog->DataRangeMax->Text(), "3");

  // The typed end is stored as soon as it is typed, with no button press.
  dialog->DataRangeMax->UserType("4.25");
  EXPECT_EQ(DataRangeEnd, 4.25);
  // An empty text, a lone minus sign and a number with trailing letters all leave DataRangeStart
  // at its last good value 1.5.
  for (const char* typing : {"", "-", "4x"}) {
    dialog->DataRangeMin->UserType(typing);
    EXPECT_EQ(DataRangeStart, 1.5) << typing;
  }
  EXPECT_TRUE(messages.Entries().empty()) << "no box while the user types";

  // Back to full, the wave edits and the peak edits are disabled together.
  dialog->DataRange->UserClickItem(kFullRangeItem);
  EXPECT_FALSE(dialog->DataRangeMin->Enabled());
  EXPECT_FALSE(dialog->DateMinPeakData->Enabled());
}

// Sets up peak data with a part range and typed ends; the end date is typed with a two-digit year,
// "02.02.23".
class DisplayDialogPeakRange : public DisplayDialog {
 protected:
  void SetUp() override {
    DisplayDialog::SetUp();
    form->FileType->UserClickItem(kPeakDataItem);
    dialog->DataRange->UserClickItem(kPartRangeItem);
    dialog->DateMinPeakData->UserType("01.02.2023");
    dialog->TimeMinPeakData->UserType("10:05:00");
    dialog->DateMaxPeakData->UserType("02.02.23");
    dialog->TimeMaxPeakData->UserType("08:00:30");
  }
};

// The typed texts are converted only when UpdateDataDisplay is clicked; the two-digit year 23 is
// read as 2023.
TEST_F(DisplayDialogPeakRange, UpdateTakesTheTypedDatesAndTimes) {
  dialog->UpdateDataDisplay->UserClick();
  EXPECT_EQ(PeakDataRangeStart, EncodeDateTime(2023, 2, 1, 10, 5, 0, 0));
  EXPECT_EQ(PeakDataRangeEnd, EncodeDateTime(2023, 2, 2, 8, 0, 30, 0));
}

// 31 June does not exist: the end date fails to encode and one error box carries the encoder's
// message.
TEST_F(DisplayDialogPeakRange, UpdateWithAnImpossibleDateChangesNothing) {
  dialog->DateMaxPeakData->UserType("31.06.2023");
  // Start is set to 7 after the fixture typed a valid start, so keeping 7 shows the valid start
  // was not taken either.
  PeakDataRangeStart = 7;
  dialog->UpdateDataDisplay->UserClick();
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text, "Invalid argument to date encode.");
  EXPECT_EQ(PeakDataRangeStart, 7) << "neither end is taken";
}

// Typing a factor and toggling the apply box each set PeakCalibrationChanged; the flag is cleared
// between them so each change is seen on its own.
TEST_F(DisplayDialog, PeakCalibrationChangesAreFlagged) {
  form->FileType->UserClickItem(kPeakDataItem);
  dialog->PeakYCalibrationFactor->UserType("1.2");
  EXPECT_TRUE(PeakCalibrationChanged);
  PeakCalibrationChanged = false;
  dialog->PeakApplyCalibrationFactor->UserClick();
  EXPECT_TRUE(PeakCalibrationChanged);
}

TEST_F(DisplayDialog, ConfirmedFontReachesEveryMainChart) {
  ScriptedDialogs dialogs;
  // The next font dialog is answered with Courier at size 12.
  dialogs.AnswerFont("Courier", 12);
  dialog->MainCaptionFontButton->UserClick();
  EXPECT_EQ(MainCaptionFont.Name(), "Courier");
  EXPECT_EQ(MainCaptionFont.Size(), 12);
  // The caption font reaches each chart's own font, but the Y scale font stays Tahoma: captions
  // and axes have separate fonts.
  for (TRChart* chart : {form->XComponentChart, form->VectorSumChart, form->AuxFFTChart}) {
    EXPECT_EQ(chart->Font().Name(), "Courier") << chart->Caption();
    EXPECT_EQ(chart->Font().Size(), 12) << chart->Caption();
    EXPECT_EQ(chart->Scale1Y().Font().Name(), "Tahoma") << chart->Caption();
  }

  // The axis font button sets the X and Y scale fonts, here checked on the Z spectrum chart.
  dialogs.AnswerFont("Verdana", 9);
  dialog->MainAxisFontButton->UserClick();
  EXPECT_EQ(form->ZFFTChart->Scale1X().Font().Name(), "Verdana");
  EXPECT_EQ(form->ZFFTChart->Scale1Y().Font().Size(), 9);
}

// No font answer is scripted, so each of the four font dialogs closes without a font.
TEST_F(DisplayDialog, CancelledFontChangesNothing) {
  ScriptedDialogs dialogs;
  for (TButton* button : {dialog->MainCaptionFontButton, dialog->ReportComplianceFontButton,
                          dialog->ReportHeaderFontButton, dialog->ReportAxisFontButton}) {
    button->UserClick();
  }
  // All four dialogs were shown, yet the shared fonts keep Tahoma and size 7 and the charts keep
  // Tahoma.
  EXPECT_EQ(dialogs.ShownDialogs().size(), 4u);
  EXPECT_EQ(MainCaptionFont.Name(), "Tahoma");
  EXPECT_EQ(ReportAxisFont.Size(), 7);
  EXPECT_EQ(form->XComponentChart->Font().Name(), "Tahoma");
}

}  // namespace
}  // namespace tembrix
