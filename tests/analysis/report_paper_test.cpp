// Paper says everything it holds: on a printed page no text is cut, clipped, overprinted or
// dropped, whatever its script, its length or the header font's size, and no chart meets the
// logo. Read back from the PDF with poppler's word boxes.
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "mainwindow/shared_fonts.h"
#include "tests/mainwindow/pdf_text.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/vcl/fallback_font.h"
#include "vcl/printer.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix::testing {
namespace {

class ReportPaperTest : public Seg2ProjectTest {
 protected:
  void SetUp() override {
    setenv("TEMBRIX_HOME", home_.path().toStdString().c_str(), 1);
    Seg2ProjectTest::SetUp();
    report = &*vibration_report_form;
    pdf = Path("report.pdf");
    std::vector<double> wave(500);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = std::sin(2 * M_PI * double(i) / 20.0);
    WriteSeg2("a.seg2", {wave, wave, wave}, 0.001,
              {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "CLIENT ACME",
               "DEVICE_NAME VIPA 15", "DEVICE_SERIAL_NO 01-0000912a3"});
  }
  void TearDown() override {
    PrintEveryJobToPdf("");
    ResetSharedFonts();
    Seg2ProjectTest::TearDown();
    unsetenv("TEMBRIX_HOME");
  }
  void OpenRecord() {
    OpenProject();
    Load("a.seg2");
  }
  // Prints the page shown; returns the summary's lines.
  std::vector<std::string> Print() {
    PrintEveryJobToPdf(pdf);
    const std::string summary = Path("summary.txt");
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
  Tvibration_report_form* report = nullptr;
  std::string pdf;
  ScriptedDialogs dialogs;
};

TEST_F(ReportPaperTest, GreekAndCyrillicCaptionsDrawnByAFallbackFontStandWholeBesideTheirValues) {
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
  OpenRecord();
  form->Report->UserClick();
  const std::vector<std::string> lines = Print();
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

TEST_F(ReportPaperTest, AtEveryHeaderFontSizeValuesAreWholeAndApart) {
  OpenRecord();
  for (const int size : {8, 11, 14}) {
    SCOPED_TRACE(size);
    ReportHeaderFont.SetSize(size);
    form->Report->UserClick();
    Print();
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

}  // namespace
}  // namespace tembrix::testing
