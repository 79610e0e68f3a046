// What a printed report states is true of one record: its name, its header and its values, with
// the report's own words, and no page, no job and no silent loss where there is nothing to print.
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "mainwindow/shared_fonts.h"
#include "processing/peak_wave_values.h"
#include "processing/report_page_text.h"
#include "processing/result_values.h"
#include "tests/mainwindow/pdf_text.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "tests/vcl/fallback_font.h"
#include "vcl/printer.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix::testing {
namespace {

// A wave of `cycles` periods of 20 samples and amplitude `amplitude`, 1 ms apart.
std::vector<double> Wave(double amplitude, int cycles = 25) {
  std::vector<double> samples(20 * cycles);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = amplitude * std::sin(2 * M_PI * static_cast<double>(i) / 20.0);
  }
  return samples;
}

const std::string kLongText =
    "Long-term monitoring of the north wall during the excavation of the second basement level, "
    "with the geophone glued to the foundation slab, reading every event above 0.1 mm/s, by day "
    "and "
    "by night, too.";

class ReportTruthTest : public Seg2ProjectTest {
 protected:
  void SetUp() override {
    // The settings and the report-language file live in a scratch home.
    setenv("TEMBRIX_HOME", home_.path().toStdString().c_str(), 1);
    Seg2ProjectTest::SetUp();
    report = &*vibration_report_form;
    pdf = Path("report.pdf");
  }
  void TearDown() override {
    PrintEveryJobToPdf("");
    AssumePrinterInstalled(std::nullopt);
    ResetSharedFonts();
    ProgramDirectory = programDirectory_;
    Seg2ProjectTest::TearDown();
    unsetenv("TEMBRIX_HOME");
  }
  // A record whose three components swing with `amplitude`, at the client `client`.
  void WriteRecord(const std::string& name, double amplitude, const std::string& client) {
    const std::vector<double> wave = Wave(amplitude);
    WriteSeg2(name, {wave, wave, wave}, 0.001,
              {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "CLIENT " + client});
  }
  // A record with a device and its serial number, at the client ACME.
  void WriteRecordWithDevice() {
    const std::vector<double> wave = Wave(1.0);
    WriteSeg2("a.seg2", {wave, wave, wave}, 0.001,
              {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "CLIENT ACME",
               "DEVICE_NAME VIPA 15", "DEVICE_SERIAL_NO 01-0000912a3"});
  }
  // A header side file for the record "a.seg2" with a client and a first note of 200 characters.
  void WriteLongHeaderTexts() {
    std::ofstream side(Path("a.par"), std::ios::binary);
    side << "10:00:00\r\n07.01.2013\r\nVIPA 15\r\n01-0000912a3\r\nBridge\r\nJ. Doe\r\nACME\r\n"
         << kLongText << "\r\n"
         << kLongText << "\r\n\r\n\r\n\r\n\r\n";
  }
  // A logo of `width` x `height` pixels in magenta, which nothing else on a page is.
  void WriteLogo(int width, int height, int percent) {
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(QColor(255, 0, 255));
    // The logo lives in the program directory: here the scratch home.
    ProgramDirectory = home_.path().toStdString() + "/";
    ASSERT_TRUE(logo.save(home_.filePath("logo.jpg"), "JPG"));
    vibration_reportoptions_form->LogoCheckBox->SetChecked(true);
    vibration_reportoptions_form->LogoPosition->SetItemIndex(kUpperRightItem);
    vibration_reportoptions_form->LogoSize->SetValue(percent);
  }
  // Where the logo is on the printed page, in points: the box of its magenta pixels at 72 dpi.
  PdfWord LogoOnPaper() const {
    QProcess render;
    const QString picture = QString::fromStdString(Path("page"));
    render.start("pdftoppm",
                 {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf), picture});
    render.waitForFinished();
    const QImage page(picture + ".png");
    PdfWord logo{"logo", 1e9, 1e9, -1, -1};
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.red() > 200 && c.blue() > 200 && c.green() < 80) {
          logo = {"logo", std::min(logo.left, double(x)), std::min(logo.top, double(y)),
                  std::max(logo.right, x + 1.0), std::max(logo.bottom, y + 1.0)};
        }
      }
    }
    return logo;
  }
  // Prints the page shown with its summary into `summary`; returns the summary's lines.
  std::vector<std::string> PrintWithSummary(const std::string& summary) {
    PrintEveryJobToPdf(pdf);
    dialogs.AnswerSaveText(summary);
    report->GenerateSummaryTextReport->SetChecked(true);
    report->PrintButton->UserClick();
    std::vector<std::string> lines;
    std::istringstream text(Read(summary));
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  static std::string LineStartingWith(const std::vector<std::string>& lines,
                                      const std::string& start) {
    for (const std::string& line : lines) {
      if (line.starts_with(start)) return line;
    }
    return {};
  }
  // The numbers of a summary row after its 25-character caption.
  static std::vector<double> RowValues(const std::string& line) {
    std::vector<double> values;
    std::istringstream stream(line.size() > 25 ? line.substr(25) : "");
    for (double value; stream >> value;) values.push_back(value);
    return values;
  }

  // No word of the page lies on another one. A word drawn by two fonts comes as two pieces that
  // touch; the compliance markers of components with equal values share their point.
  static void ExpectNoWordsMeet(std::vector<PdfWord> words) {
    std::erase_if(words, [](const PdfWord& w) { return w.text.size() == 1; });
    for (PdfWord& word : words) {
      word.left += kTouching;
      word.right -= kTouching;
    }
    for (size_t i = 0; i < words.size(); ++i) {
      for (size_t j = i + 1; j < words.size(); ++j) {
        EXPECT_FALSE(words[i].Meets(words[j])) << words[i].text << " on " << words[j].text;
      }
    }
  }
  bool OnPaper(const std::string& text) const {
    return PdfText(pdf).find(text) != std::string::npos;
  }

  static constexpr double kTouching = 0.5;  // points
  QTemporaryDir home_;
  const std::string programDirectory_ = ProgramDirectory;
  Tvibration_report_form* report = nullptr;
  std::string pdf;
  ScriptedDialogs dialogs;
};

TEST_F(ReportTruthTest, SummaryValuesStaySeparateAtEveryNumberOfDecimals) {
  WriteRecord("a.seg2", 0.0861817741, "ACME");
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  for (const int decimals : {6, 8, 10}) {
    SCOPED_TRACE(decimals);
    vibration_reportoptions_form->PeakNumberOfDecimals->SetValue(decimals);
    const std::vector<std::string> lines =
        PrintWithSummary(Path("summary" + std::to_string(decimals) + ".txt"));
    const std::vector<double> peaks = RowValues(LineStartingWith(lines, "vmax"));
    ASSERT_EQ(peaks.size(), 3u) << LineStartingWith(lines, "vmax");
    const std::string displacementLine = LineStartingWith(lines, "max. displacement");
    const std::vector<double> displacements = RowValues(displacementLine);
    ASSERT_EQ(displacements.size(), 3u) << displacementLine;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(peaks[i], ShownPeakValues()[i + 1], std::pow(10.0, -decimals));
      EXPECT_NEAR(displacements[i], ShownMaxDisplacements()[i + 1], std::pow(10.0, -decimals - 2));
    }
  }
}

TEST_F(ReportTruthTest, EveryCaptionOfTheLanguageFileReachesPaper) {
  std::ofstream(home_.filePath("report_language.fil").toStdString(), std::ios::binary)
      << "[Report]\r\ntime in s=Zeit in s\r\nfrequency in Hz=Frequenz in Hz\r\n"
         "component=Komponente\r\nspectrum=Spektrum\r\nDevice:=\"Gerät: \"\r\n";
  vibration_reportoptions_form->ReadReportLanguageFile->SetChecked(true);
  WriteRecord("a.seg2", 1.0, "ACME");
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  EXPECT_EQ(report->XComponentChart->Scale1X().Caption(), "Zeit in s");
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));

  const std::string text = PdfText(pdf);
  for (const char* caption : {"Zeit in s", "Frequenz in Hz", "X-Komponente", "Z-Spektrum"}) {
    EXPECT_NE(text.find(caption), std::string::npos) << caption << text;
  }
  EXPECT_EQ(text.find("time in s"), std::string::npos) << text;
  // Padded by characters: the device lines up with the serial number below it.
  EXPECT_EQ(LineStartingWith(lines, "Gerät"), "Gerät:" + std::string(19, ' '));
}

TEST_F(ReportTruthTest, GreekAndCyrillicCaptionsReachPaper) {
  std::ofstream(home_.filePath("report_language.fil").toStdString(), std::ios::binary)
      << "[Report]\r\ntime in s=χρόνος σε s\r\nfrequency in Hz=συχνότητα σε Hz\r\n"
         "component=συνιστώσα\r\nspectrum=φάσμα\r\nDate:=\"Дата: \"\r\n"
         "Client:=\"Клиент: \"\r\n";
  vibration_reportoptions_form->ReadReportLanguageFile->SetChecked(true);
  WriteRecord("a.seg2", 1.0, "ACME");
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  const std::string text = PdfText(pdf);
  for (const char* caption :
       {"χρόνος σε s", "συχνότητα σε Hz", "X-συνιστώσα", "Z-φάσμα", "Дата:", "Клиент:"}) {
    EXPECT_NE(text.find(caption), std::string::npos) << caption << text;
  }
  EXPECT_EQ(LineStartingWith(lines, "Клиент"), "Клиент:" + std::string(18, ' ') + "ACME");
}

TEST_F(ReportTruthTest, ValuesTickedAfterTheLoadAreComputedForThePage) {
  WriteRecord("a.seg2", 1.0, "ACME");
  OpenProject();
  Load("a.seg2");
  dialog->KBValues->SetChecked(true);
  dialog->RMSValues->SetChecked(true);
  form->Report->UserClick();
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  const std::vector<double> kb = RowValues(LineStartingWith(lines, "KBFmax:"));
  const std::vector<double> rms = RowValues(LineStartingWith(lines, "RMSmax:"));
  ASSERT_EQ(kb.size(), 3u);
  ASSERT_EQ(rms.size(), 3u);

  // The same values as a load with both ticked before it computes.
  Load("a.seg2");
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(KBFMaxima[i + 1], 0.1);
    EXPECT_NEAR(kb[i], KBFMaxima[i + 1], 0.005);
    EXPECT_NEAR(rms[i], RMSMaxima[i + 1], 0.005);
  }
}

// The DIN 4150-3 band maxima of a part range are those of the range the page reports, as its peak
// is, not those of the record's first samples; a record shown before lends them nothing.
TEST_F(ReportTruthTest, BandMaximaOfAPartRangeAreThoseOfTheRange) {
  WriteRecord("a.seg2", 7.0, "ACME");
  // 4 s at 1 ms: noise of 0.01, then from 3 s a 30 Hz burst of 20.
  std::vector<double> burst(4000);
  for (size_t i = 0; i < burst.size(); ++i) {
    burst[i] = i >= 3000 ? 20 * std::sin(2 * M_PI * 30 * (i - 3000) / 1000.0)
                         : 0.01 * std::sin(0.7 * static_cast<double>(i));
  }
  WriteSeg2("b.seg2", {burst, burst, burst});
  vibration_reportoptions_form->ReportShowViewAlternativeDin4150Method->SetChecked(true);
  OpenProject();
  Load("a.seg2");
  dialog->DataRange->UserClickItem(kPartRangeItem);
  dialog->DataRangeMin->UserType("2.9");
  dialog->DataRangeMax->UserType("3.5");
  Load("b.seg2");
  form->Report->UserClick();
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  const std::vector<double> peaks = RowValues(LineStartingWith(lines, "vmax"));
  const std::vector<double> line1 = RowValues(LineStartingWith(lines, "vB1"));
  ASSERT_EQ(peaks.size(), 3u);
  ASSERT_EQ(line1.size(), 3u);
  EXPECT_NEAR(peaks[0], 20.0, 0.01);
  const BandMaximaValues range =
      ComputeRangeBandMaxima(FirstSelectedSample, NumberOfSelectedSamples);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(line1[c], range[3 * c + 1], 1e-4) << c;
    // The line 1 weighting at 30 Hz keeps a good part of the burst; the noise would give none.
    EXPECT_GT(line1[c], 5.0) << c;
  }
}

TEST_F(ReportTruthTest, ThePageNamesTheRecordWhoseDataItShows) {
  WriteRecord("a-client.seg2", 1.0, "Alpha");
  WriteRecord("b-other.seg2", 4.0, "Beta");
  OpenProject();
  Load("a-client.seg2");
  // Chosen with a single click, not loaded.
  form->ListBox1->UserClickItem(ListIndex("b-other.seg2"));
  form->Report->UserClick();
  ASSERT_TRUE(report->Visible());
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  EXPECT_NE(lines.at(0).find("b-other.seg2"), std::string::npos) << lines.at(0);
  EXPECT_EQ(LineStartingWith(lines, "Client:"), "Client:                  Beta");
  EXPECT_NEAR(RowValues(LineStartingWith(lines, "vmax")).at(2), 4.0, 0.01);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("b-other.seg2"), std::string::npos);
  EXPECT_EQ(text.find("a-client.seg2"), std::string::npos);

  // Several files chosen for a join that was not loaded: the page shows the joined record.
  form->Report->UserClick();
  form->MultiSelectData->SetChecked(true);
  form->ListBox1->SetSelected(ListIndex("a-client.seg2"), true);
  form->ListBox1->SetSelected(ListIndex("b-other.seg2"), true);
  form->Report->UserClick();
  EXPECT_TRUE(report->Visible());
  EXPECT_EQ(form->LoadedRecordName(), form->SelectedListItem());
}

TEST_F(ReportTruthTest, AJoinedRecordsPageNamesTheFileOfItsHeaderAndTheSummaryEveryFile) {
  WriteRecord("a-client.seg2", 1.0, "Alpha");
  WriteRecord("b-other.seg2", 4.0, "Beta");
  OpenProject();
  Load("a-client.seg2");
  form->MultiSelectData->SetChecked(true);
  form->ListBox1->SetSelected(ListIndex("a-client.seg2"), true);
  form->ListBox1->SetSelected(ListIndex("b-other.seg2"), true);
  form->Report->UserClick();
  ASSERT_TRUE(report->Visible());
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  // The header is the file read last: its name stands over it.
  EXPECT_TRUE(lines.at(0).ends_with(" for file b-other.seg2")) << lines.at(0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 3),
            (std::vector<std::string>{"File Name:               a-client.seg2",
                                      "File Name:               b-other.seg2"}));
  EXPECT_EQ(LineStartingWith(lines, "Client:"), "Client:                  Beta");
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("b-other.seg2"), std::string::npos) << text;
  EXPECT_EQ(text.find("a-client.seg2"), std::string::npos) << text;
}

TEST_F(ReportTruthTest, AFileThatFailedToLoadGetsNoPage) {
  WriteRecord("a.seg2", 1.0, "ACME");
  std::ofstream(Path("broken.seg2"), std::ios::binary) << "no record";
  WriteRecord("c.seg2", 2.0, "ACME");
  OpenProject();
  Load("a.seg2");
  Load("broken.seg2");
  ASSERT_EQ(messages.Entries().size(), 1u);
  form->Report->UserClick();
  EXPECT_EQ(messages.Entries().size(), 2u) << "the load's box again";
  EXPECT_FALSE(report->Visible());
  EXPECT_FALSE(form->Report->Down());

  // In the batch the damaged entry says it could not be read and shows nothing of another file.
  Load("a.seg2");
  form->Report->UserClick();
  report->GenerateBatchReport->UserClick();
  for (int i = 0; i < 3; ++i) report->ListBox1->SetSelected(i, true);
  report->LoadButton->UserClick();
  report->NextButton->UserClick();
  EXPECT_EQ(report->PageNumber->Text(), "2");
  for (TRChart* chart : {report->XComponentChart, report->ZFFTChart, report->ComplianceChart}) {
    EXPECT_FALSE(chart->Visible());
  }
  EXPECT_EQ(MessageTexts().size(), 3u);
  report->NextButton->UserClick();
  EXPECT_TRUE(report->XComponentChart->Visible());
  EXPECT_EQ(form->LoadedRecordName(), "c.seg2");
}

TEST_F(ReportTruthTest, NoJobWhenThereIsNothingToPrintAndNoSilentSummaryFailure) {
  WriteRecord("a.seg2", 1.0, "ACME");
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  PrintEveryJobToPdf(pdf);

  // A summary that cannot be created is reported; the page is printed all the same.
  const std::string summary = Path("no such folder/summary.txt");
  dialogs.AnswerSaveText(summary);
  report->GenerateSummaryTextReport->SetChecked(true);
  report->PrintButton->UserClick();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"error during writing file " + summary});
  EXPECT_EQ(PdfPageCount(pdf), 1);
  report->GenerateSummaryTextReport->SetChecked(false);
  std::filesystem::remove(pdf);

  // "print all" with nothing selected.
  report->GenerateBatchReport->UserClick();
  report->PrintAllButton->UserClick();
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(MessageTexts().back(), "no file selected - nothing to print");

  // A conversion error while printing leaves no job behind.
  report->GenerateBatchReport->UserClick();
  vibration_reportoptions_form->ReportShowIntegrationLowCorner->SetText("abc");
  report->PrintButton->UserClick();
  EXPECT_EQ(MessageTexts().back(), "'abc' is not a valid floating point value.");
  EXPECT_FALSE(Printer().Printing());
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ReportTruthTest, GreekAndCyrillicCaptionsDrawnByAFallbackFontStandWholeBesideTheirValues) {
  const char* greek = "Αριθμός σειράς της συσκευής:";
  const char* cyrillic = "Доминирующая частота [Гц]:";
  const std::optional<std::string> family =
      FamilyWithTallerFallbackFor(QString::fromUtf8(greek) + QString::fromUtf8(cyrillic));
  if (!family) GTEST_SKIP() << "no installed font leaves Greek and Cyrillic to a fallback font";
  for (TFont* font : {&ReportHeaderFont, &ReportCaptionFont, &ReportAxisFont}) {
    font->SetName(*family);
  }
  std::ofstream(home_.filePath("report_language.fil").toStdString(), std::ios::binary)
      << "[Report]\r\ntime in s=χρόνος σε s\r\ncomponent=συνιστώσα\r\n"
      << "Device serial_no:=" << greek << "\r\nDom.frequency [Hz]:=" << cyrillic << "\r\n"
      << "Client:=\"Клиент: \"\r\n";
  vibration_reportoptions_form->ReadReportLanguageFile->SetChecked(true);
  WriteRecordWithDevice();
  OpenProject();
  Load("a.seg2");
  form->Report->UserClick();
  const std::vector<std::string> lines = PrintWithSummary(Path("summary.txt"));
  const std::vector<PdfWord> words = PdfWords(pdf);
  for (const char* word : {"χρόνος", "X-συνιστώσα", "Αριθμός", "συσκευής:", "Доминирующая",
                           "[Гц]:", "Клиент:", "01-0000912a3"}) {
    EXPECT_TRUE(OnPaper(word)) << word;
  }
  ExpectNoWordsMeet(words);
  // The summary keeps a blank between a caption of 25 characters or more and its value.
  const auto serial = std::find_if(
      lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(greek); });
  ASSERT_NE(serial, lines.end());
  EXPECT_EQ(*serial, std::string(greek) + " 01-0000912a3");
}

TEST_F(ReportTruthTest, AtEveryHeaderFontSizeValuesAreWholeAndApart) {
  WriteRecordWithDevice();
  OpenProject();
  Load("a.seg2");
  for (const int size : {8, 11, 14}) {
    SCOPED_TRACE(size);
    ReportHeaderFont.SetSize(size);
    form->Report->UserClick();
    PrintWithSummary(Path("summary" + std::to_string(size) + ".txt"));
    const std::vector<PdfWord> words = PdfWords(pdf);
    for (const char* value : {"07.01.2013", "10:00:00", "01-0000912a3", "VIPA"}) {
      EXPECT_TRUE(OnPaper(value)) << value;
    }
    for (const PdfWord& word : words) {
      EXPECT_EQ(word.text.find("..."), std::string::npos) << word.text;
      EXPECT_EQ(word.text.find("…"), std::string::npos) << word.text;
    }
    ExpectNoWordsMeet(words);
    form->Report->UserClick();
  }
}

TEST_F(ReportTruthTest, LongTextsWrapWithinThePaperAndTheLogoStays) {
  ASSERT_EQ(kLongText.size(), 200u);
  WriteRecord("a.seg2", 1.0, "ACME");
  WriteLongHeaderTexts();
  WriteLogo(60, 30, 100);
  OpenProject();
  Load("a.seg2");
  for (const int item : {kFFTReportItem, kEventReportItem}) {
    SCOPED_TRACE(item);
    form->ReportGroupBox->SetItemIndex(item);
    form->Report->UserClick();
    PrintWithSummary(Path("summary" + std::to_string(item) + ".txt"));
    const std::vector<PdfWord> words = PdfWords(pdf);
    // A4 is 595 points wide.
    for (const PdfWord& word : words) EXPECT_LE(word.right, 595.0) << word.text;
    const std::string text = PdfText(pdf);
    std::istringstream longText(kLongText);
    for (std::string word; longText >> word;) {
      // Twice: the client and the note.
      const size_t first = text.find(word);
      EXPECT_NE(first, std::string::npos) << word;
      EXPECT_NE(text.find(word, first + word.size()), std::string::npos) << word;
    }
    EXPECT_EQ(text.find("..."), std::string::npos);
    ExpectNoWordsMeet(words);
    EXPECT_LT(LogoOnPaper().left, 595.0) << "the logo stays";
    form->Report->UserClick();
  }
}

TEST_F(ReportTruthTest, NoChartMeetsATallLogo) {
  WriteRecord("a.seg2", 1.0, "ACME");
  OpenProject();
  Load("a.seg2");
  form->ReportGroupBox->SetItemIndex(kFFTReportItem);
  for (const bool landscape : {false, true}) {
    for (const int percent : {150, 250, 500}) {
      SCOPED_TRACE(std::to_string(percent) + (landscape ? " % landscape" : " % portrait"));
      WriteLogo(60, 300, percent);
      report->Landscape->SetChecked(landscape);
      form->Report->UserClick();
      PrintWithSummary(Path("summary.txt"));
      const PdfWord logo = LogoOnPaper();
      ASSERT_GT(logo.right, logo.left);
      for (const PdfWord& word : PdfWords(pdf)) EXPECT_FALSE(word.Meets(logo)) << word.text;
      form->Report->UserClick();
    }
  }
}

}  // namespace
}  // namespace tembrix::testing
