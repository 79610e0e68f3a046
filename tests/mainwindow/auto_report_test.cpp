// The automatic report, driven scan by scan as its timer would drive it, over a scratch project
// folder into which the test writes records as a monitor does.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "mainwindow/settings.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "processing/compliance_curves.h"
#include "tests/fixtures/text_format_builders.h"
#include "tests/mainwindow/pdf_text.h"
#include "tests/mainwindow/seg2_project.h"
#include "vcl/automatic_run_log_window.h"
#include "vcl/core/automatic_run.h"
#include "vcl/printer.h"

namespace tembrix::testing {
namespace {

constexpr int kSyscomFormat = 2;

class AutoReportTest : public Seg2ProjectTest {
 protected:
  // Closing the main window saves the settings: into a scratch home, never beside the tests.
  void SetUp() override {
    setenv("TEMBRIX_HOME", home_.path().toStdString().c_str(), 1);
    Seg2ProjectTest::SetUp();
    std::filesystem::remove(pdf);
    PrintEveryJobToPdf(pdf);
  }
  void TearDown() override {
    PrintEveryJobToPdf("");
    std::filesystem::remove(pdf);
    Seg2ProjectTest::TearDown();
    unsetenv("TEMBRIX_HOME");
  }
  // A record written `age` seconds ago; a larger `samples` makes the file grow.
  void WriteRecord(const std::string& name, int age, int samples = 64) {
    std::vector<double> trace(samples);
    for (int i = 0; i < samples; ++i) trace[i] = (i % 8) - 4.0;
    WriteSeg2(name, {trace, trace, trace});
    Age(name, age);
  }
  void Age(const std::string& name, int seconds) {
    std::filesystem::last_write_time(
        Path(name), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
  }
  // The file on each page of the PDF, in page order, out of `names`.
  std::vector<std::string> PrintedFiles(const std::vector<std::string>& names) const {
    std::vector<std::string> printed;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
      const std::string text = PdfText(pdf, page);
      for (const std::string& name : names) {
        if (text.find(name) != std::string::npos) printed.push_back(name);
      }
    }
    return printed;
  }

  QTemporaryDir home_;
  AutomaticRunLogRecorder log;
  std::string pdf = std::filesystem::temp_directory_path() /
                    ("tembrix_auto_report_" + std::to_string(::getpid()) + ".pdf");
};

TEST_F(AutoReportTest, PrintsEachNewFileOnceOldestFirstAfterItSettled) {
  WriteRecord("a.seg2", 100);
  WriteRecord("b.seg2", 90);
  OpenProject();
  vibration_report_form->GenerateSummaryTextReport->SetChecked(true);
  form->AutoReport->UserClick();
  ASSERT_TRUE(form->AutoReportRunning());
  form->AutoReportScan();
  EXPECT_FALSE(Printer().Printing()) << "files present at the start are not new";

  WriteRecord("d.seg2", 10);
  WriteRecord("c.seg2", 20);
  WriteRecord("e.seg2", 5, 32);
  form->AutoReportScan();
  EXPECT_FALSE(Printer().Printing()) << "a new file waits one scan for its size to hold";
  WriteRecord("e.seg2", 4, 128);  // still being written
  form->AutoReportScan();
  EXPECT_EQ(AutoReportCounter, 2);
  EXPECT_TRUE(form->AutoReport->Down());
  EXPECT_FALSE(vibration_report_form->Visible());
  form->AutoReportScan();
  form->AutoReportScan();
  EXPECT_EQ(AutoReportCounter, 3);

  form->AutoReport->UserClick();
  EXPECT_FALSE(form->AutoReportRunning());
  EXPECT_FALSE(Printer().Printing());
  form->AutoReportScan();  // a scan the timer had due already does nothing
  EXPECT_EQ(PrintedFiles({"a.seg2", "b.seg2", "c.seg2", "d.seg2", "e.seg2"}),
            (std::vector<std::string>{"c.seg2", "d.seg2", "e.seg2"}));
  EXPECT_NE(Read(Path("e.seg2.txt")).find("e.seg2"), std::string::npos);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// The run's start is the first to read the report options: a chosen curve whose file is away is
// said in the run's log, and the run prints with the built-in curve instead of waiting for a click.
TEST_F(AutoReportTest, AChosenCurveWhoseFileIsAwayIsLoggedAndTheRunGoesOn) {
  std::ofstream(home_.filePath(kSettingsFileName).toStdString(), std::ios::binary)
      << "[report options menu]\r\ncompliance curves=2\r\n";
  form->Show();
  ASSERT_EQ(vibration_reportoptions_form.IfMade(), nullptr);
  OpenProject();
  form->AutoReport->UserClick();
  WriteRecord("a.seg2", 10);
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  EXPECT_EQ(AutoReportCounter, 1);
  EXPECT_EQ(NumberOfComplianceLines, 3);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("the chosen curve (curve 2 of the file) is not drawn"),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << "nothing waits for a click";
}

TEST_F(AutoReportTest, NeverTakesUpItsOwnSummaryFiles) {
  form->DataFormat->SetItemIndex(kSyscomFormat);
  OpenProject();
  vibration_report_form->GenerateSummaryTextReport->SetChecked(true);
  form->AutoReport->UserClick();
  SyscomExport record;
  record.rows = MakeRows(64, [](int i) { return std::to_string(i % 5) + " 1 2"; });
  std::ofstream(Path("event.txt"), std::ios::binary) << record.Text();
  for (int scan = 0; scan < 4; ++scan) form->AutoReportScan();
  ASSERT_TRUE(std::filesystem::exists(Path("event.txt.txt")));
  form->AutoReport->UserClick();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_EQ(AutoReportCounter, 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(AutoReportTest, AFileThatDoesNotLoadIsReportedAndNotPrinted) {
  OpenProject();
  form->AutoReport->UserClick();
  std::ofstream(Path("broken.seg2"), std::ios::binary) << "no record";
  Age("broken.seg2", 20);
  WriteRecord("good.seg2", 10);
  form->AutoReportScan();
  form->AutoReportScan();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind(Path("broken.seg2") + ": ", 0), 0u) << log.Lines()[0];
  EXPECT_EQ(AutoReportCounter, 1);
  form->AutoReport->UserClick();
  EXPECT_EQ(PrintedFiles({"broken.seg2", "good.seg2"}), std::vector<std::string>{"good.seg2"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << "nothing waits for a click";
}

TEST_F(AutoReportTest, AFileWhoseLoadFailedIsTriedAgainOnceItChangesAndPrintedOnce) {
  OpenProject();
  form->AutoReport->UserClick();
  const std::vector<double> trace = {1, -2, 3, -4, 5, -6, 7, -8};
  const std::string complete =
      Seg2FileBytes({trace, trace, trace}, "0.001", {"ACQUISITION_DATE 07/JAN/2013"});
  // The monitor has written the first bytes of the header only.
  std::ofstream(Path("growing.seg2"), std::ios::binary) << complete.substr(0, 20);
  Age("growing.seg2", 20);
  form->AutoReportScan();
  form->AutoReportScan();
  ASSERT_EQ(log.Lines().size(), 1u) << "the cut file fails to load";
  EXPECT_EQ(AutoReportCounter, 0);
  // Unchanged, it is not loaded again (no further notice).
  form->AutoReportScan();
  form->AutoReportScan();
  EXPECT_EQ(log.Lines().size(), 1u);

  std::ofstream(Path("growing.seg2"), std::ios::binary) << complete;
  Age("growing.seg2", 10);
  form->AutoReportScan();
  EXPECT_EQ(AutoReportCounter, 0) << "written again, it holds still over one scan first";
  form->AutoReportScan();
  EXPECT_EQ(AutoReportCounter, 1);
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_EQ(PrintedFiles({"growing.seg2"}), std::vector<std::string>{"growing.seg2"});
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AutoReportTest, PrintsOnlyTheWholeFileOfOneWrittenInStepsThatEachHeldStill) {
  OpenProject();
  form->AutoReport->UserClick();
  const std::vector<double> trace(64, 2.5);
  const std::string whole =
      Seg2FileBytes({trace, trace, trace}, "0.001", {"ACQUISITION_DATE 07/JAN/2013"});
  // The monitor writes the last trace's samples in steps and rests after each.
  int age = 30;
  for (const size_t length : {whole.size() - 200, whole.size() - 60, whole.size()}) {
    std::ofstream(Path("event.seg2"), std::ios::binary) << whole.substr(0, length);
    Age("event.seg2", age -= 10);
    form->AutoReportScan();
    form->AutoReportScan();
    EXPECT_EQ(AutoReportCounter, length == whole.size() ? 1 : 0) << length;
  }
  EXPECT_EQ(log.Lines().size(), 2u) << "each cut step fails to load";
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_EQ(PrintedFiles({"event.seg2"}), std::vector<std::string>{"event.seg2"});
}

TEST_F(AutoReportTest, PrintsAFileAgainEachTimeItIsWrittenAgainAlsoOneThereAtTheStart) {
  WriteRecord("a.seg2", 100);
  OpenProject();
  form->AutoReport->UserClick();
  form->AutoReportScan();
  WriteRecord("a.seg2", 50);  // the monitor writes over the file that was there
  form->AutoReportScan();
  form->AutoReportScan();
  WriteRecord("c.seg2", 40);
  form->AutoReportScan();
  form->AutoReportScan();
  WriteRecord("c.seg2", 30);  // and over its own record, the same size under the same name
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  EXPECT_EQ(AutoReportCounter, 3);
  EXPECT_EQ(PrintedFiles({"a.seg2", "c.seg2"}),
            (std::vector<std::string>{"a.seg2", "c.seg2", "c.seg2"}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// Nobody may be at the machine: no box waits for a click, and what the run has to say stands in
// a log window the user sees when they come back, naming the file and where its pages went.
TEST_F(AutoReportTest, WithoutAPrinterAndWithADamagedFileEveryWholeFileIsPrintedWithNoBox) {
  const AutomaticRunLogWindow logWindow;
  std::ofstream(home_.filePath(kLogoFileName).toStdString(), std::ios::binary) << "no picture";
  vibration_reportoptions_form->LogoCheckBox->SetChecked(true);
  PrintEveryJobToPdf("");
  AssumePrinterInstalled(false);
  OpenProject();
  form->AutoReport->UserClick();
  WriteRecord("c.seg2", 30);
  form->AutoReportScan();
  form->AutoReportScan();
  std::ofstream(Path("damaged.seg2"), std::ios::binary) << "no record";
  Age("damaged.seg2", 20);
  WriteRecord("d.seg2", 10);
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  AssumePrinterInstalled(std::nullopt);

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
  const std::string pages = Path("c.seg2.pdf");
  ASSERT_EQ(PdfPageCount(pages), 2);
  EXPECT_NE(PdfText(pages, 1).find("c.seg2"), std::string::npos);
  EXPECT_NE(PdfText(pages, 2).find("d.seg2"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  ASSERT_NE(logWindow.Window(), nullptr);
  EXPECT_TRUE(logWindow.Window()->isVisible());
  // The logo is said once for the whole run.
  const QStringList lines = logWindow.Window()->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 3) << logWindow.Window()->toPlainText().toStdString();
  EXPECT_TRUE(lines[0].endsWith(QString::fromStdString(Path("c.seg2") + ": " + kLogoErrorMessage)))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QString::fromStdString(
      Path("c.seg2") + ": no printer available - the report pages are printed to " + pages)))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(QString::fromStdString(Path("damaged.seg2") + ": ")))
      << lines[2].toStdString();
}

// An error in one file's work ends that file's page, not the run.
TEST_F(AutoReportTest, AnErrorInOneFileIsLoggedAndTheRunGoesOnWithTheNext) {
  TVibration_Display_Filtering_Form& display = *Vibration_Display_Filtering_Form;
  display.Bandpass->UserClick();
  display.BandpassLow->UserType("5");
  display.BandpassHigh->UserType("3O");
  OpenProject();
  form->AutoReport->UserClick();
  WriteRecord("c.seg2", 20);
  form->AutoReportScan();
  form->AutoReportScan();
  EXPECT_EQ(log.Lines(), std::vector<std::string>{Path("c.seg2") +
                                                  ": '3O' is not a valid floating point value."});
  EXPECT_TRUE(form->AutoReportRunning());
  EXPECT_TRUE(form->AutoReport->Down());
  EXPECT_FALSE(vibration_report_form.Visible());

  display.BandpassHigh->UserType("30");
  WriteRecord("d.seg2", 10);
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  EXPECT_EQ(PrintedFiles({"c.seg2", "d.seg2"}), std::vector<std::string>{"d.seg2"});
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(AutoReportTest, EndsToolModesAndEndsItsJobWhereverTheRunEnds) {
  WriteRecord("a.seg2", 100);
  OpenProject();
  form->TestSignal->UserClick();
  ASSERT_TRUE(form->TestSignal->Down());
  form->AutoReport->UserClick();
  EXPECT_FALSE(form->TestSignal->Down());

  // Released before any file came: no job to end, no page printed.
  form->AutoReport->UserClick();
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // The report button of the same group ends a run as the release does.
  form->AutoReport->UserClick();
  WriteRecord("b.seg2", 10);
  form->AutoReportScan();
  form->AutoReportScan();
  ASSERT_TRUE(Printer().Printing());
  form->Report->UserClick();
  EXPECT_FALSE(form->AutoReportRunning());
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(PdfPageCount(pdf), 1);
  form->Report->UserClick();

  // Closing the main window ends the run and finishes its job.
  form->AutoReport->UserClick();
  WriteRecord("c.seg2", 5);
  form->AutoReportScan();
  form->AutoReportScan();
  form->Close();
  EXPECT_FALSE(form->AutoReport->Down());
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(PrintedFiles({"a.seg2", "b.seg2", "c.seg2"}), std::vector<std::string>{"c.seg2"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// A peak log that a monitor appends to, caught between two writes: its half row ("15.0" cut to
// "1") is left out with a notice, so the page never shows the row's peak at a frequency of 0. Once
// the row is written whole, the file is printed again with it.
TEST_F(AutoReportTest, APeakLogCaughtInsideARowPrintsNoHalfRow) {
  form->FileType->UserClickItem(kPeakDataItem);
  form->DataFormat->UserClickItem(0);  // csv-DMT
  OpenProject();
  form->AutoReport->UserClick();
  const std::string name = "IntPeakValues_log.csv";
  const std::vector<std::string> rows = {
      R"("2024-03-07 10:00:00","1.500","12.0","1.000","12.0","1.000","12.0")",
      R"("2024-03-07 10:01:00","2.500","12.0","1.000","12.0","1.000","12.0")"};
  const std::string lastRow =
      R"("2024-03-07 10:02:00","7.250","15.0","1.000","15.0","1.000","15.0")";
  std::ofstream(Path(name), std::ios::binary)
      << JoinLines(rows) << lastRow.substr(0, lastRow.find("7.250") + 9);
  Age(name, 20);
  form->AutoReportScan();
  form->AutoReportScan();
  ASSERT_EQ(AutoReportCounter, 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind(Path(name) + ": ", 0), 0u) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("the last line ends inside a row, as a file still being written "
                                "does - it was left out"),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("line 3"), std::string::npos) << log.Lines()[0];

  std::ofstream(Path(name), std::ios::binary) << JoinLines(rows) << lastRow;
  Age(name, 10);
  form->AutoReportScan();
  form->AutoReportScan();
  form->AutoReport->UserClick();
  ASSERT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(PdfText(pdf, 1).find("7.25"), std::string::npos) << PdfText(pdf, 1);
  EXPECT_NE(PdfText(pdf, 1).find("2.50"), std::string::npos) << PdfText(pdf, 1);
  EXPECT_NE(PdfText(pdf, 2).find("7.25"), std::string::npos);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << "nothing waits for a click";
}

}  // namespace
}  // namespace tembrix::testing
