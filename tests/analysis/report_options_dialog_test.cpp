// The report options dialog: its design state, the compliance curves it lists, loads, shows and
// saves, and the colour buttons.
#include <filesystem>
#include <fstream>

#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "processing/compliance_chart.h"
#include "processing/compliance_curves.h"
#include "tests/data/scratch_directory.h"
#include "tests/mainwindow/program_windows.h"
#include "vcl/core/conversions.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

using testing::ProgramWindowsTest;

// Each test gets the options window and a scratch directory as the program directory, so the
// compliance curve file is read from and written to that directory and is absent when the test
// starts.
class ReportOptionsDialog : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    options = &*vibration_reportoptions_form;
    // Tests check that the curve file exists or is missing with
    // scratch.File(kComplianceCurveFileName), which only matches the dialog's own path because of
    // this assignment.
    ProgramDirectory = scratch.File("");
  }
  // Sets every compliance edit and clears the ones past the end of texts. For example, three texts
  // on five edits leave edits 4 and 5 empty, so no text from an earlier step stays behind.
  void SetLines(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < options->ComplianceLines.size(); ++i) {
      options->ComplianceLines[i]->SetText(i < texts.size() ? texts[i] : "");
    }
  }
  // Reads the edits back in the same order SetLines fills them, so the two can be compared whole.
  std::vector<std::string> Lines() const {
    std::vector<std::string> texts;
    for (TLabeledEdit* edit : options->ComplianceLines) texts.push_back(edit->Text());
    return texts;
  }
  // The curve names in the order the combo box lists them. The built-in curve comes first.
  std::vector<std::string> CurveNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < options->ComplianceCurves->Items().Count(); ++i) {
      names.push_back(options->ComplianceCurves->Items()[i]);
    }
    return names;
  }

  ScratchDirectory scratch;
  Tvibration_reportoptions_form* options = nullptr;
};

// Checks the state of a freshly created dialog, before any test changes a control.
TEST_F(ReportOptionsDialog, ControlsStartAtTheirDesignValues) {
  EXPECT_EQ(options->Caption(), "Report Options");
  struct Check {
    TCheckBox* box;
    const char* caption;
    bool checked;
  };
  // Each checkbox is paired with its caption and starting state. The caption is streamed into a
  // failure, so that failure names the box.
  const Check checks[] = {
      {options->ReadReportLanguageFile, "read language file", false},
      {options->ViewValuesWithinTimeSeriesCaption, "view values within timeseries", false},
      {options->ViewValuesWithinFFTCaption, "view values within FFT", false},
      {options->ReportShowFFTFrequency, "view FFT frequency", true},
      {options->ReportShowZeroCrossingFrequency, "view zero crossing frequency", true},
      {options->ReportShowIntegration, "view max. displacement", true},
      {options->ReportShowDifferentiation, "view max. acceleration", true},
      {options->ReportShowViewAlternativeDin4150Method, "view DIN4150_3 alternative method", false},
      {options->LogoCheckBox, "view", false},
      {options->ShowComplianceGraph, "show", true},
      {options->ComplianceStyle, "dashed", false},
      {options->ComplianceSymbolsColored, "colored", true},
      {options->DIN4150_3_line1_hor, "line 1 - hor.vibration", false},
      {options->DIN4150_3_line1_ver, "line 1/2 - ver.vibration", false},
      {options->DIN4150_3_line2_hor, "line 2 - hor.vibration", false},
      {options->DIN4150_3_line3_hor, "line 3 - hor.vibration", false},
      {options->DIN4150_3_Style, "dashed", false},
  };
  for (const Check& c : checks) {
    EXPECT_EQ(c.box->Caption(), c.caption);
    EXPECT_EQ(c.box->Checked(), c.checked) << c.caption;
  }
  struct Spin {
    TSpinEdit* spin;
    int min, max, value;
  };
  const Spin spins[] = {
      {options->PeakNumberOfDecimals, 0, 10, 2}, {options->FrequencyNumberOfDecimals, 0, 10, 1},
      {options->AutoReportDelay, 1, 100, 2},     {options->LogoSize, 1, 500, 100},
      {options->CompliancePenSize, 1, 5, 1},     {options->DIN4150_3_PenSize, 1, 5, 1}};
  for (const Spin& s : spins) {
    // Comparing tuples reports min, max and value together when any one of them differs.
    EXPECT_EQ(std::make_tuple(s.spin->MinValue(), s.spin->MaxValue(), s.spin->Value()),
              std::make_tuple(s.min, s.max, s.value));
  }
  EXPECT_EQ(options->AutoReportDelay->Hint(), "enter the delay in secs for the auto report");
  EXPECT_EQ(options->ReportTitle->Text(), "Report");
  EXPECT_EQ(options->EventReportTitle->Text(), "Event Report");
  EXPECT_EQ(options->FFTReportTitle->Text(), "FFT Report");
  EXPECT_EQ(options->ReportShowIntegrationLowCorner->EditLabel().Caption(), "low cut frequ.:");
  EXPECT_EQ(options->ReportShowIntegrationLowCorner->Text(), "");
  EXPECT_EQ(options->ScaleTimeSeriesFFT->Items().Count(), 4);
  EXPECT_EQ(options->ScaleTimeSeriesFFT->Columns(), 2);
  EXPECT_EQ(options->ComplianceType->Items()[2], "all 0-crossings");
  EXPECT_EQ(options->ComplianceType->ItemIndex(), static_cast<int>(ComplianceType::kMaxValueFFT));
  EXPECT_EQ(options->LogoPosition->Items()[1], "upper right");
  EXPECT_EQ(options->ComplianceSymbols->Items()[1], "circles");
  EXPECT_EQ(options->ComplianceSymbols->ItemIndex(), static_cast<int>(ComplianceSymbols::kXYZ));
  EXPECT_EQ(options->ComplianceColor->Font().Color(), clWindowText);
  EXPECT_TRUE(options->DIN4150_3_Color->Font().Style().Bold);
  EXPECT_EQ(options->UpdateDataDisplay->Caption(), "update");
  EXPECT_EQ(options->SaveComplianceCurve->Caption(), "save as");
  EXPECT_EQ(options->ComplianceLines[4]->EditLabel().Caption(), "line 5");
  // The built-in curve is loaded at creation.
  EXPECT_EQ(CurveNames(), std::vector<std::string>{"DIN 4150"});
  // The built-in curve gives three lines, each shown as frequency_velocity pairs that each end in
  // a bar. The last two of the five edits stay empty.
  EXPECT_EQ(NumberOfComplianceLines, 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0_3|10_3|50_8|100_10|", "0_5|10_5|50_15|100_20|",
                                               "0_20|10_20|50_40|100_50|", "", ""}));
}

TEST_F(ReportOptionsDialog, SavedCurveIsListedAndPickedAgainExactly) {
  SetLines({"0 2.5 10 2.5 50 7.25", "", "1,1"});
  // Queues the answer to the name query that the save button opens.
  messages.EnterNext("soft soil");
  options->SaveComplianceCurve->UserClick();
  EXPECT_EQ(CurveNames(), (std::vector<std::string>{"DIN 4150", "soft soil"}));
  EXPECT_EQ(options->ComplianceCurves->ItemIndex(), 1);
  // Saving puts the typed curve into the table at once. Pairs (0,2.5), (10,2.5), (50,7.25) give
  // velocity 7.25 at index 2.
  EXPECT_EQ(ComplianceTable[0].Velocity[2], 7.25f);
  EXPECT_EQ(NumberOfComplianceLines, 3);  // unchanged until the next pick
  EXPECT_TRUE(std::filesystem::exists(scratch.File(kComplianceCurveFileName)));

  // Picking the built-in curve again restores its values. Its fourth pair 100_10 gives velocity 10
  // at index 3.
  options->ComplianceCurves->UserSelect(0);
  EXPECT_EQ(ComplianceTable[0].Velocity[3], 10.0f);
  options->ComplianceCurves->UserSelect(1);
  // Picking the saved curve again gives back exactly the values typed before saving.
  EXPECT_EQ(NumberOfComplianceLines, 5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0_2.5|10_2.5|50_7.25|", "", "1_1|", "", ""}));

  // A later start lists the file's curves after the built-in one.
  options->ComplianceCurves->Items().Assign({"DIN 4150"});
  // Clearing the list down to the built-in name and rereading the file stands in for a fresh start
  // of the program.
  options->ReadComplianceCurves(true, "");
  EXPECT_EQ(CurveNames(), (std::vector<std::string>{"DIN 4150", "soft soil"}));
}

TEST_F(ReportOptionsDialog, LineThatDoesNotParseTakesNothingAndWritesNothing) {
  // The second line has a value that does not convert, so the whole save has to fail.
  SetLines({"0 3 10 3", "5 x"});
  messages.EnterNext("broken");
  // The handler is called directly so that EXPECT_THROW sees the conversion error. Everything
  // checked after it shows that nothing changed.
  EXPECT_THROW(options->SaveComplianceCurveClick(nullptr), EConvertError);
  EXPECT_EQ(ComplianceTable[0].Velocity[3], 10.0f);  // still the built-in curve
  EXPECT_EQ(CurveNames(), std::vector<std::string>{"DIN 4150"});
  EXPECT_FALSE(std::filesystem::exists(scratch.File(kComplianceCurveFileName)));
}

// A curve the file holds with a value no float holds is refused in a box naming its line, and
// draws nothing; the pick itself goes on.
TEST_F(ReportOptionsDialog, ACurveWithAValueNoFloatHoldsIsRefusedWithItsLine) {
  const std::string path = scratch.File(kComplianceCurveFileName);
  // First writes a valid file holding the built-in curve under the name "old".
  ASSERT_TRUE(AppendComplianceCurve(path, "old", BuiltInComplianceCurve()));
  std::string text = ScratchDirectory::Read(path);
  // The replacement text has the same width of eight characters as the field it replaces, so the
  // rest of the file's layout stays the same.
  text.replace(text.find("    3.00"), 8, "     INF");
  scratch.Write(kComplianceCurveFileName, text);
  // Reloads the list from the damaged file so the damaged curve can be picked.
  options->ReadComplianceCurves(true, "");
  options->ComplianceCurves->UserSelect(1);
  // The refusal box names the value, the file and the line that holds it.
  EXPECT_EQ(
      MessageTexts(),
      std::vector<std::string>{"'INF' is not a valid floating point value.\n" + path + "\nline 4"});
  // Nothing is drawn from the refused curve: the table is empty and every edit is cleared.
  EXPECT_EQ(ComplianceTable[0].Count, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>(5, ""));
}

TEST_F(ReportOptionsDialog, UnwritableCurveFileIsReportedAndAddsNoName) {
  // A directory at the file's path makes writing the curve file fail.
  std::filesystem::create_directory(scratch.File(kComplianceCurveFileName));
  messages.EnterNext("lost");
  options->SaveComplianceCurve->UserClick();
  // The name query counts as an entry, so the error is the second one.
  ASSERT_EQ(messages.Entries().size(), 2u);  // the name query, then the error
  EXPECT_EQ(messages.Entries()[1].text,
            "error during writing file " + scratch.File(kComplianceCurveFileName));
  EXPECT_EQ(messages.Entries()[1].type, TMsgDlgType::mtError);
  EXPECT_EQ(CurveNames(), std::vector<std::string>{"DIN 4150"});
}

// No answer is queued for this click, so the name query counts as cancelled.
TEST_F(ReportOptionsDialog, CancelledOrEmptyNameSavesNothing) {
  options->SaveComplianceCurve->UserClick();  // cancelled
  messages.EnterNext("");
  options->SaveComplianceCurve->UserClick();
  EXPECT_EQ(CurveNames(), std::vector<std::string>{"DIN 4150"});
  EXPECT_FALSE(std::filesystem::exists(scratch.File(kComplianceCurveFileName)));
}

// A name that matches no curve empties the table and every edit.
TEST_F(ReportOptionsDialog, ShowingReloadsTheCurveAndFollowsTheDataKind) {
  options->ComplianceCurves->SetText("unknown curve");
  options->ComplianceCurvesChange(nullptr);
  EXPECT_EQ(ComplianceTable[0].Count, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>(5, ""));

  // Picks the built-in curve again and leaves an edit that is not saved, so the test can check
  // that showing the window discards it.
  options->ComplianceCurves->SetItemIndex(0);
  SetLines({"1 1"});
  // With peak data chosen in the main window, showing the dialog disables the choice of compliance
  // type. Wave data turns it on again.
  form->FileType->SetItemIndex(kPeakDataItem);
  options->Show();
  EXPECT_FALSE(options->ComplianceType->Enabled());
  EXPECT_EQ(Lines()[0], "0_3|10_3|50_8|100_10|");  // edits that were not saved are dropped
  options->hide();
  form->FileType->SetItemIndex(kWaveDataItem);
  options->Show();
  EXPECT_TRUE(options->ComplianceType->Enabled());
  options->hide();
}

// ScriptedDialogs answers only the first colour dialog with red. The second click finds no answer
// and counts as cancelled.
TEST_F(ReportOptionsDialog, ColourButtonsTakeTheChosenColourAsTheirFontColour) {
  ScriptedDialogs dialogs;
  dialogs.AnswerColor(clRed);
  options->ComplianceColor->UserClick();
  EXPECT_EQ(options->ComplianceColor->Font().Color(), clRed);
  options->DIN4150_3_Color->UserClick();  // cancelled: unchanged
  EXPECT_EQ(options->DIN4150_3_Color->Font().Color(), clWindowText);
}

}  // namespace
}  // namespace tembrix
