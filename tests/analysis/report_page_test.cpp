// A report page drawn from the options and the windows' state onto a canvas: the results it reads,
// the summary lines it appends while printing, and the logo.
#include "analysis/report_page.h"

#include <QImage>
#include <chrono>
#include <filesystem>

#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "processing/report_captions.h"
#include "processing/result_values.h"
#include "tests/data/scratch_directory.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/jpeg.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

// Each test draws onto a white page image of 667 by 672+263 pixels, using default captions and the
// scratch directory as the program directory, where the logo file is looked for.
class ReportPage : public testing::ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    ProgramDirectory = scratch.File("");
    options = &*vibration_reportoptions_form;
    SetDefaultReportCaptions(captions);
    // The width of 667 is what the upper-right corner positions in the logo test are measured
    // from.
    page = QImage(667, 935, QImage::Format_RGB32);
    page.fill(Qt::white);
    canvas.SetDevice(&page);
  }
  // Saves a solid red JPEG of the given size under the logo file name, so the drawn logo's colour
  // and size can be checked.
  void WriteLogo(int width, int height) {
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString(scratch.File(kLogoFileName)), "JPG"));
  }
  // Draws the page with a summary file attached, closes the file, and splits its text into lines
  // at each "\r\n". If nothing was written, the result has no lines.
  std::vector<std::string> SummaryOf(ReportPageRequest request) {
    const std::string path = scratch.File("summary.txt");
    TextFileWriter summary;
    EXPECT_TRUE(summary.Open(path));
    request.summaryFile = &summary;
    DrawReportPage(canvas, request, captions);
    EXPECT_TRUE(summary.Close());
    std::vector<std::string> lines;
    const std::string text = ScratchDirectory::Read(path);
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  ScratchDirectory scratch;
  Tvibration_reportoptions_form* options = nullptr;
  ReportCaptions captions;
  QImage page;
  TCanvas canvas;
};

// The window state, options and made-up results set here are what the summary lines are checked
// against.
TEST_F(ReportPage, PrintedPageAppendsItsSummaryFromTheWindowsState) {
  options->EventReportTitle->SetText("Blast 7");
  options->PeakNumberOfDecimals->SetValue(3);
  options->ReportShowZeroCrossingFrequency->SetChecked(false);
  HeaderLocation = "Quarry";
  HeaderNotes[2] = "second note";
  AmplitudeUnit = "mm/s";
  PeakValueLabel = "vmax";
  // The three middle peaks and their times fill the per-component lines. The last pair becomes the
  // vector sum, printed with three decimals, so 3.0625 appears as 3.063.
  ShowMadeUpResults(
      {.peaks = {0, 1.5, 2.25, 0.125, 0, 3.0625}, .peakTimes = {0, 0.5, 0.25, 1, 0, 0.75}});
  ReportPageRequest request;
  request.options = options->Choices();
  request.printing = true;
  request.fileName = "b.sg2";
  // Printing is set, so DrawReportPage writes the summary lines to the file.
  const std::vector<std::string> lines = SummaryOf(request);
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], "Blast 7 for file b.sg2");
  EXPECT_EQ(lines[5], "Location:                Quarry");
  EXPECT_EQ(lines[10], "second note");
  EXPECT_EQ(lines[14], "vmax [mm/s]:                  1.500     2.250     0.125");
  // ReportShowZeroCrossingFrequency was cleared above. This line shows the frequency with one
  // decimal, which is FrequencyNumberOfDecimals' design value.
  EXPECT_EQ(lines[15], "Dom.frequency [Hz]:             0.0       0.0       0.0");
  EXPECT_EQ(lines[16], "Time (rel.trig) [s]:          0.500     0.250     1.000");
  EXPECT_EQ(lines[lines.size() - 3], "Peak vector sum:              3.063 [mm/s]   0.750 [s]");

  request.printing = false;  // the screen page never writes the summary
  EXPECT_EQ(SummaryOf(request), std::vector<std::string>{});
}

TEST_F(ReportPage, LogoTakesItsSizeAndCornerAndKeepsItsPrintedSize) {
  WriteLogo(40, 20);
  options->LogoCheckBox->SetChecked(true);
  // A size of 50 halves the 40 x 20 picture to 20 x 10, placed at the page's top left.
  options->LogoSize->SetValue(50);
  ReportRun run;
  ReportPageRequest request;
  request.options = options->Choices();
  const auto drawnLogo = [&] {
    request.logo = LoadPageLogo(request, run);
    return DrawReportPage(canvas, request, captions).logo;
  };
  EXPECT_EQ(drawnLogo(), QRect(0, 0, 20, 10));
  EXPECT_GT(page.pixelColor(5, 5).red(), 240);  // the red picture, not the white page
  EXPECT_LT(page.pixelColor(5, 5).green(), 30);
  options->LogoPosition->SetItemIndex(kUpperRightItem);
  request.options = options->Choices();
  // Upper right puts the logo flush with the right edge: 667 - 20 = 647.
  EXPECT_EQ(drawnLogo(), QRect(647, 0, 20, 10));
  // On a 1200 dpi printer 50 % of the picture is meant at 600 dpi: 40 x 20 printer pixels.
  request.printing = true;
  request.printerDpi = 1200;
  request.chartScale = 1.0;
  // The logo is 40 pixels wide, so it starts at 667 - 40 = 627.
  EXPECT_EQ(drawnLogo(), QRect(627, 0, 40, 20));
  EXPECT_TRUE(messages.Entries().empty());

  // While the transfer function button is down, the page is drawn without a logo.
  form->Transferfunction->SetDown(true);
  EXPECT_TRUE(drawnLogo().isNull());
}

// The file cannot be decoded, so three pages in one run draw no logo but show only one message. A
// new run shows it again.
TEST_F(ReportPage, LogoThatCannotBeLoadedIsReportedOncePerRun) {
  scratch.Write(kLogoFileName, "not a picture");
  options->LogoCheckBox->SetChecked(true);
  ReportPageRequest request;
  request.options = options->Choices();
  ReportRun run;
  for (int i = 0; i < 3; ++i) {
    request.logo = LoadPageLogo(request, run);
    EXPECT_TRUE(DrawReportPage(canvas, request, captions).logo.isNull());
  }
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text, kLogoErrorMessage);
  EXPECT_EQ(messages.Entries()[0].buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
  ReportRun next;
  LoadPageLogo(request, next);
  EXPECT_EQ(messages.Entries().size(), 2u);
}

// The decoded picture is kept for the run and checked against the file's size and write time.
TEST_F(ReportPage, LogoIsDecodedOncePerRunWhileItsFileIsUnchanged) {
  WriteLogo(40, 20);
  options->LogoCheckBox->SetChecked(true);
  ReportPageRequest request;
  request.options = options->Choices();
  ReportRun run;
  ASSERT_FALSE(LoadPageLogo(request, run).picture.isNull());
  // Bytes that no longer decode, under the size and time the decoded file had: a further page of
  // the run draws the picture it has, without reading the file again.
  const std::string path = scratch.File(kLogoFileName);
  const auto written = std::filesystem::last_write_time(path);
  // Overwrites the file with the same number of bytes and then restores its write time, so size
  // and time match what was decoded.
  scratch.Write(kLogoFileName, std::string(std::filesystem::file_size(path), 'x'));
  std::filesystem::last_write_time(path, written);
  EXPECT_EQ(LoadPageLogo(request, run).picture.size(), QSize(40, 20));
  EXPECT_TRUE(messages.Entries().empty());
  // Changed, the file is decoded again; a new run decodes it in any case.
  std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
  EXPECT_TRUE(LoadPageLogo(request, run).picture.isNull());
  ReportRun next;
  // With the old time restored, a new run still decodes the file, which fails and adds the second
  // message.
  std::filesystem::last_write_time(path, written);
  EXPECT_TRUE(LoadPageLogo(request, next).picture.isNull());
  EXPECT_EQ(messages.Entries().size(), 2u);
}

TEST_F(ReportPage, ALogoRefusedForItsSizeSaysSoAndNamesTheFile) {
  // A 3000 x 3000 picture at 300 % is refused because of its size, with a message naming the file.
  WriteLogo(3000, 3000);
  options->LogoCheckBox->SetChecked(true);
  options->LogoSize->SetValue(300);
  ReportPageRequest request;
  request.options = options->Choices();
  ReportRun run;
  EXPECT_TRUE(LoadPageLogo(request, run).picture.isNull());
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text,
            std::string(kPictureTooLarge) + "\n" + scratch.File(kLogoFileName));
}

}  // namespace
}  // namespace tembrix
