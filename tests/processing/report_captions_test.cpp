/*
 * Tests the report captions: the English defaults, and how LoadReportCaptions overrides them from
 * a language file in the directory named by TEMBRIX_HOME. The fixture points that variable at its
 * scratch directory for each test's lifetime and removes it afterwards. Each test writes the file
 * before loading, and Loaded starts from a stale caption so a test can tell whether loading
 * replaced or kept a value.
 */
#include "processing/report_captions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "../data/scratch_directory.h"

namespace tembrix {
namespace {

class ReportCaptionsTest : public testing::Test {
 protected:
  // The last argument overwrites the variable, so the load reads the scratch directory even when
  // the variable is already set.
  ReportCaptionsTest() { setenv("TEMBRIX_HOME", scratch_.File("").c_str(), 1); }
  ~ReportCaptionsTest() override { unsetenv("TEMBRIX_HOME"); }

  void WriteLanguageFile(const std::string& text) { scratch_.Write(kReportLanguageFileName, text); }
  static ReportCaptions Loaded(bool readFile) {
    ReportCaptions captions;
    // The unchecked case below expects this to become the default "Date: ", so loading resets
    // every caption rather than only overriding some.
    captions.Date = "left over";
    LoadReportCaptions(captions, readFile);
    return captions;
  }

  ScratchDirectory scratch_;
};

TEST_F(ReportCaptionsTest, DefaultsAreTheEnglishCaptionsWithTheirBlanks) {
  ReportCaptions captions;
  SetDefaultReportCaptions(captions);
  EXPECT_EQ(captions.filename, "File Name: ");
  EXPECT_EQ(captions.SummaryCaption, " for file ");
  EXPECT_EQ(captions.note, "Notes: ");
  EXPECT_EQ(captions.page, "page ");
  EXPECT_EQ(captions.derivedFrom, " derived from ");
  EXPECT_EQ(captions.PeakDisplacement, "max. displacement");
  EXPECT_EQ(captions.VB3, "vB3");
}

TEST_F(ReportCaptionsTest, MissingFileOrUncheckedBoxKeepsTheEnglishCaptions) {
  ReportCaptions defaults;
  SetDefaultReportCaptions(defaults);
  EXPECT_EQ(Loaded(true).filename, defaults.filename);  // no file
  // The file now exists but Loaded(false) must ignore it, so Date keeps the English default
  // instead of Datum.
  WriteLanguageFile("[Report]\nDate:=Datum:\n");
  const ReportCaptions unchecked = Loaded(false);
  EXPECT_EQ(unchecked.Date, "Date: ");
  EXPECT_EQ(unchecked.timestart, "timestart: ");
}

TEST_F(ReportCaptionsTest, FileSuppliesTranslatedQuotedAndEmptyCaptions) {
  WriteLanguageFile(
      "[Other]\nDate:=not this one\n"
      "[ report ]\r\n"
      "  date: = Datum:\r\n"
      "for file=fuer Datei\r\n"
      "page=\"Seite \"\r\n"
      "at='um'\r\n"
      "timestart:=Beginn:\r\n"
      "Notes:=written as the default, not as the key\r\n"
      "transferfunction=Uebertragungsfunktion\r\n");
  // Expected below: the [ report ] section is found despite its blanks and case, and the [Other]
  // one is ignored. Quoted values keep their blanks and unquoted ones are trimmed. Captions with
  // default blanks, such as for file and timestart, get those blanks back around the translation.
  // Captions the file leaves out end empty, while timeend keeps only a blank.
  const ReportCaptions captions = Loaded(true);
  EXPECT_EQ(captions.Date, "Datum:");
  EXPECT_EQ(captions.SummaryCaption, " fuer Datei ");
  EXPECT_EQ(captions.page, "Seite ");
  EXPECT_EQ(captions.AtTime, "um");
  EXPECT_EQ(captions.timestart, "Beginn: ");
  EXPECT_EQ(captions.timeend, " ");
  EXPECT_EQ(captions.note, "");
  EXPECT_EQ(captions.transferfunction, "Uebertragungsfunktion");
  EXPECT_EQ(captions.filename, "");
  EXPECT_EQ(captions.frequencyaxis, "");
}

TEST_F(ReportCaptionsTest, EditedFileTakesEffectAtTheNextBuild) {
  WriteLanguageFile("[Report]\nResults:=Ergebnisse:\n");
  // Each load reads the file again, so the edited translation wins the second time.
  EXPECT_EQ(Loaded(true).results, "Ergebnisse:");
  WriteLanguageFile("[Report]\nResults:=Resultate:\n");
  EXPECT_EQ(Loaded(true).results, "Resultate:");
}

}  // namespace
}  // namespace tembrix
