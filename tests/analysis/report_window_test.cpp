/*
 * Drives the report window as a user would and checks what it shows and prints. Each test opens a
 * scratch project, loads records through the main form, and clicks its Report toggle to compose
 * the page; a second click closes it again. Prints go to `pdf` through PrintEveryJobToPdf and are
 * read back with PdfText and PdfPageCount. Save and print dialogs are answered ahead of time
 * through `dialogs`, so each answer must be set before the click that opens its dialog. Batch
 * tests switch the window to batch mode, select files in its own list and load them before
 * printing all pages.
 */
#include <filesystem>
#include <fstream>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "processing/compliance_chart.h"
#include "processing/report_page_text.h"
#include "processing/result_values.h"
#include "tests/mainwindow/pdf_text.h"
#include "tests/mainwindow/recording.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/printer.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix::testing {
namespace {

class ReportWindowTest : public Seg2ProjectTest {
 protected:
  void SetUp() override {
    Seg2ProjectTest::SetUp();
    // The shared report form; tests read its charts, buttons and list through this pointer.
    report = &*vibration_report_form;
    pdf = Path("report.pdf");
  }
  void TearDown() override {
    // An empty name is passed before the base teardown so that no PDF target set by a test is left
    // for the next test.
    PrintEveryJobToPdf("");
    Seg2ProjectTest::TearDown();
  }
  void LoadRecording() {
    // The copy takes the name monitor-3c.seg2, which the print test expects to find both on the
    // page and in the summary.
    std::filesystem::copy_file(kRecording, Path("monitor-3c.seg2"));
    OpenProject();
    Load("monitor-3c.seg2");
  }

  Tvibration_report_form* report = nullptr;
  std::string pdf;
  ScriptedDialogs dialogs;
};

TEST_F(ReportWindowTest, ReportButtonWithoutSelectionSpringsBack) {
  // With no record loaded or selected, the toggle does not stay down and the window stays hidden.
  form->Report->UserClick();
  EXPECT_FALSE(form->Report->Down());
  EXPECT_FALSE(report->Visible());
}

TEST_F(ReportWindowTest, ReportButtonComposesThePageAndClosesItAgain) {
  LoadRecording();
  // The main Y chart is hidden, yet the page's Y chart still gets items.
  form->YComponentChart->Hide();
  form->Report->UserClick();
  ASSERT_TRUE(report->Visible());
  EXPECT_TRUE(form->Report->Down());
  // Portrait page size in pixels; landscape swaps width and height.
  EXPECT_EQ(report->ReportImage->Picture().size(), QSize(667, 935));
  EXPECT_EQ(report->XComponentChart->geometry(), QRect(10, 407, 334, 169));
  EXPECT_EQ(report->ZFFTChart->geometry(), QRect(334, 745, 333, 169));
  // Narrowed from the left: the results table's Z column reaches to 388.
  EXPECT_EQ(report->ComplianceChart->geometry(), QRect(393, 100, 263, 291));
  EXPECT_FALSE(report->YComponentChart->Items().empty());
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(ShownPeakValues()[c], kRecordingComponents[c - 1].peak, kRecordingPeakTolerance)
        << c;
  }
  // Composing the page leaves CaptionWithValues set.
  EXPECT_TRUE(CaptionWithValues);

  report->Landscape->SetChecked(true);
  EXPECT_EQ(report->ReportImage->Picture().size(), QSize(935, 667));

  form->Report->UserClick();
  EXPECT_FALSE(report->Visible());
  EXPECT_FALSE(form->Report->Down());

  // The event report shows the component charts but not the spectra.
  form->ReportGroupBox->SetItemIndex(kEventReportItem);
  form->Report->UserClick();
  EXPECT_TRUE(report->XComponentChart->Visible());
  EXPECT_FALSE(report->XFFTChart->Visible());
}

TEST_F(ReportWindowTest, HiddenChartsGiveTheReportTheValuesTheirDrawingWouldWithoutBeingDrawn) {
  LoadRecording();
  form->YComponentChart->Hide();
  form->YFFTChart->Hide();
  // Both Y charts are emptied and the recorded results cleared, so any Y value found afterwards
  // must come from composing the report and not from an earlier drawing.
  form->YComponentChart->ClearGraf();
  form->YFFTChart->ClearGraf();
  ClearRecordedResults();
  form->Report->UserClick();
  // The report computes the Y values without drawing into the main window's hidden charts.
  EXPECT_TRUE(form->YComponentChart->Items().empty());
  EXPECT_TRUE(form->YFFTChart->Items().empty());
  const double peak = ShownPeakValues()[2];
  const double peakTime = ShownPeakTimes()[2];
  const double dominant = ShownDominantFrequencies()[2];
  const double zeroCrossing = ShownZeroCrossingFrequencies()[2];
  EXPECT_NEAR(peak, kRecordingComponents[1].peak, kRecordingPeakTolerance);
  EXPECT_NEAR(peakTime, kRecordingComponents[1].peakTime, 1e-9);
  EXPECT_DOUBLE_EQ(dominant, kRecordingDominantFrequency);
  EXPECT_DOUBLE_EQ(zeroCrossing, kRecordingComponents[1].zeroCrossing);

  ClearRecordedResults();
  // Redrawing by hand, with false for the time series and true for the spectrum, must give exactly
  // the same numbers, so exact equality is used here rather than a tolerance.
  form->ShowData(YTrace, YFrequencyValues, *form->YComponentChart, false, "Y-component",
                 Component::kY);
  form->ShowData(YTrace, YFrequencyValues, *form->YFFTChart, true, "Y-spectrum", Component::kY);
  EXPECT_EQ(ShownPeakValues()[2], peak);
  EXPECT_EQ(ShownPeakTimes()[2], peakTime);
  EXPECT_EQ(ShownDominantFrequencies()[2], dominant);
  EXPECT_EQ(ShownZeroCrossingFrequencies()[2], zeroCrossing);
}

TEST_F(ReportWindowTest, ReportOptionsUpdateComposesTheReportWithTheNewOptions) {
  LoadRecording();
  form->Report->UserClick();
  ASSERT_TRUE(report->Visible());
  // Collects the compliance chart's text markers. By default they are the component letters x, y
  // and z; with circles each becomes "o".
  const auto markerTexts = [this] {
    std::vector<std::string> texts;
    for (const TRChartItem& item : report->ComplianceChart->Items()) {
      if (item.Kind == TRChartItemKind::Text) texts.push_back(item.Text);
    }
    return texts;
  };
  EXPECT_EQ(markerTexts(), (std::vector<std::string>{"x", "y", "z"}));

  Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  options.ComplianceSymbols->SetItemIndex(static_cast<int>(ComplianceSymbols::kCircles));
  options.ReportShowIntegration->SetChecked(false);
  // Applying the options recomposes the open page. With integration off, the displacement of X
  // reads 0.
  options.UpdateDataDisplay->UserClick();
  EXPECT_TRUE(report->Visible());
  EXPECT_EQ(markerTexts(), (std::vector<std::string>{"o", "o", "o"}));
  EXPECT_EQ(ShownMaxDisplacements()[1], 0.0);

  options.ReportShowIntegration->SetChecked(true);
  options.UpdateDataDisplay->UserClick();
  EXPECT_GT(ShownMaxDisplacements()[1], 0.0);
}

TEST_F(ReportWindowTest, PrintsTheRecordingToPdfWithItsSummary) {
  LoadRecording();
  // Five decimals give peaks such as "0.00104", which the test looks for below.
  vibration_reportoptions_form->PeakNumberOfDecimals->SetValue(5);
  form->Report->UserClick();
  // The PDF target and the summary file's answer are both set before PrintButton, which opens the
  // print job and then the save dialog.
  PrintEveryJobToPdf(pdf);
  const std::string summary = Path("summary.txt");
  dialogs.AnswerSaveText(summary);
  report->GenerateSummaryTextReport->SetChecked(true);
  report->PrintButton->UserClick();

  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Report"), std::string::npos) << text;
  EXPECT_NE(text.find("monitor-3c.seg2"), std::string::npos) << text;
  EXPECT_NE(text.find("VIPA 15"), std::string::npos) << text;
  EXPECT_NE(text.find("07.01.2013"), std::string::npos) << text;
  EXPECT_NE(text.find("10:30:41"), std::string::npos) << text;
  // The recording's peaks at 5 decimals, its dominant and zero-crossing frequencies at 1.
  for (const char* value : {"0.00104", "0.00070", "0.00077", "49.8", "55.6", "100.0", "142.9"}) {
    EXPECT_NE(text.find(value), std::string::npos) << value << text;
  }
  // The charts' captions stay text.
  for (const char* caption : {"X-component", "Z-spectrum", "time in s", "frequency in Hz"}) {
    EXPECT_NE(text.find(caption), std::string::npos) << caption;
  }
  std::ifstream file(summary, std::ios::binary);
  const std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(lines.find("monitor-3c.seg2"), std::string::npos) << lines;
  // The summary is written with CRLF line ends.
  EXPECT_NE(lines.find("\r\n"), std::string::npos);
  EXPECT_TRUE(report->Visible());
  // After printing, the window is back in its screen layout.
  EXPECT_EQ(report->XComponentChart->geometry(), QRect(10, 407, 334, 169));
}

TEST_F(ReportWindowTest, CancelledPrintDialogPrintsNothing) {
  LoadRecording();
  form->Report->UserClick();
  // The output file is set directly rather than through PrintEveryJobToPdf, and the print dialog
  // is answered with cancel. The name is cleared at once so that no later step prints into it.
  Printer().SetOutputFileName(pdf);
  dialogs.AnswerPrint(false);
  report->PrintButton->UserClick();
  Printer().SetOutputFileName("");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(CaptionWithValues);
}

TEST_F(ReportWindowTest, BatchPrintsOnePagePerSelectedFileInListOrder) {
  for (const char* name : {"a.seg2", "b.seg2", "c.seg2"}) {
    // Three tiny records of four samples per component, told apart only by their names.
    WriteSeg2(name, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  }
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  report->GenerateBatchReport->UserClick();
  ASSERT_TRUE(report->ListBox1->Visible());
  for (int i = 0; i < 3; ++i) report->ListBox1->SetSelected(i, true);
  report->LoadButton->UserClick();
  // After loading, the page number's label gives the number of loaded pages.
  EXPECT_EQ(report->PageNumber->EditLabel().Caption(), "number from 3");
  report->NextButton->UserClick();
  // Next moves the main list's selection to the second file.
  EXPECT_EQ(form->ListBox1->Items()[form->ListBox1->ItemIndex()], "b.seg2");
  PrintEveryJobToPdf(pdf);
  // Values are switched off in the page captions just before printing, to check that the main
  // window's captions keep theirs.
  vibration_reportoptions_form->ViewValuesWithinTimeSeriesCaption->SetChecked(false);
  report->PrintAllButton->UserClick();
  // The main window's charts keep their values in their captions, whatever the pages showed.
  EXPECT_NE(form->XComponentChart->Caption().find("vmax"), std::string::npos)
      << form->XComponentChart->Caption();
  const char* names[] = {"a.seg2", "b.seg2", "c.seg2"};
  for (int page = 1; page <= 3; ++page) {
    const std::string text = PdfText(pdf, page);
    for (int other = 0; other < 3; ++other) {
      // Each page names its own file and none of the others. The empty text of page 4 below shows
      // that exactly three pages were printed.
      EXPECT_EQ(text.find(names[other]) != std::string::npos, other == page - 1) << page << text;
    }
  }
  EXPECT_TRUE(PdfText(pdf, 4).empty());
}

// The batch as the user chooses it: every file of the project selected and its pages loaded.
void ChooseWholeBatch(TVibration_Monitoring_Form& form, Tvibration_report_form& report) {
  form.Report->UserClick();
  report.GenerateBatchReport->UserClick();
  for (int i = 0; i < report.ListBox1->Items().Count(); ++i) report.ListBox1->SetSelected(i, true);
  report.LoadButton->UserClick();
}

TEST_F(ReportWindowTest, PrinterFailureEndsTheJobAndShowsThePageAgainBeforeItsOneBox) {
  for (const char* name : {"a.seg2", "b.seg2"}) {
    WriteSeg2(name, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  }
  OpenProject();
  Load("a.seg2");
  ChooseWholeBatch(*form, *report);
  PrintEveryJobToPdf(pdf);
  // The next attempt to start a new page fails, so the job breaks off midway.
  Printer().FailNext(TPrinterStep::NewPage);
  report->PrintAllButton->UserClick();

  // The failure ends the job, shows one box, and puts the page back in portrait with its charts
  // filled.
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Printer cannot start a new page."});
  EXPECT_EQ(QSize(ReportPageWidth, ReportPageHeight), QSize(667, 935));
  EXPECT_EQ(report->ReportImage->Picture().size(), QSize(667, 935));
  EXPECT_EQ(report->XComponentChart->geometry(), QRect(10, 407, 334, 169));
  EXPECT_FALSE(report->XComponentChart->Items().empty());
  EXPECT_TRUE(CaptionWithValues);
  EXPECT_TRUE(report->Visible());

  // The next job starts afresh.
  report->PrintAllButton->UserClick();
  EXPECT_EQ(PdfPageCount(pdf), 2);
}

// A logo that cannot be read is said once per run of the report, not once per page, and not
// only once per session: opening the window is a run, and so is each print from it.
TEST_F(ReportWindowTest, LogoThatCannotBeReadIsReportedOncePerReportRun) {
  for (const char* name : {"a.seg2", "b.seg2"}) {
    WriteSeg2(name, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  }
  // The logo file holds bytes that are no picture. TEMBRIX_HOME points at the project folder,
  // where this file lies.
  std::ofstream(Path(kLogoFileName), std::ios::binary) << "no picture";
  setenv("TEMBRIX_HOME", project.path().toStdString().c_str(), 1);
  vibration_reportoptions_form->LogoCheckBox->SetChecked(true);
  OpenProject();
  Load("a.seg2");
  ChooseWholeBatch(*form, *report);
  // Opening the window and turning a page are one run, so only one box is shown.
  report->NextButton->UserClick();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kLogoErrorMessage});
  PrintEveryJobToPdf(pdf);
  report->PrintAllButton->UserClick();
  EXPECT_EQ(PdfPageCount(pdf), 2);
  // Printing all pages adds one box for the whole job, not one per page.
  EXPECT_EQ(MessageTexts().size(), 2u) << "the print is a run of its own";
  // Closing the window and opening it again starts a new run, which adds one more box.
  form->Report->UserClick();
  ASSERT_FALSE(report->Visible());
  form->Report->UserClick();
  EXPECT_EQ(MessageTexts().size(), 3u) << "and so is the next opening";
  unsetenv("TEMBRIX_HOME");
}

TEST_F(ReportWindowTest, BatchFileThatDoesNotLoadIsReportedAndGetsNoPage) {
  WriteSeg2("a.seg2", {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  std::ofstream(Path("b.seg2"), std::ios::binary) << "no record";
  WriteSeg2("c.seg2", {{5, 6, 7, 8}, {5, 6, 7, 8}, {5, 6, 7, 8}});
  OpenProject();
  Load("a.seg2");
  ChooseWholeBatch(*form, *report);
  // Boxes are counted just before the print, so only those raised by the print count.
  const size_t boxesBefore = messages.Entries().size();
  PrintEveryJobToPdf(pdf);
  report->PrintAllButton->UserClick();

  // The unreadable b.seg2 adds one box and gets no page; c.seg2 takes the second sheet.
  EXPECT_EQ(messages.Entries().size(), boxesBefore + 1);
  ASSERT_EQ(PdfPageCount(pdf), 2);
  EXPECT_NE(PdfText(pdf, 1).find("a.seg2"), std::string::npos);
  const std::string second = PdfText(pdf, 2);
  EXPECT_NE(second.find("c.seg2"), std::string::npos) << second;
  EXPECT_EQ(second.find("b.seg2"), std::string::npos) << second;
  // The sheets are numbered as they come out: the file without a page leaves no gap.
  EXPECT_NE(PdfText(pdf, 1).find("page 1"), std::string::npos);
  EXPECT_NE(second.find("page 2"), std::string::npos) << second;
  EXPECT_EQ(second.find("page 3"), std::string::npos) << second;
}

}  // namespace
}  // namespace tembrix::testing
