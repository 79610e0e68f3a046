// The eigenfrequency analysis as the user drives it: a transfer-function table loaded through the
// open dialog, single and batch runs over records of the project folder, the list, the result
// files and the predicted records.
#include <cmath>
#include <numbers>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "forms/radio_items.h"
#include "processing/result_values.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

constexpr int kSamples = 1024;  // 1 ms samples: bins of 0.9765625 Hz

// A cosine of 20 bins (19.53125 Hz) with amplitude `amplitude`.
std::vector<double> Cosine(double amplitude) {
  std::vector<double> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    // Twenty whole cycles over the record put the cosine exactly on bin 20.
    samples[i] = amplitude * std::cos(2 * std::numbers::pi * 20 * i / kSamples);
  }
  return samples;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Text after the last CR LF is not returned.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class EigenfrequencyWindow : public testing::Seg2ProjectTest {
 protected:
  void SetUp() override {
    Seg2ProjectTest::SetUp();
    tool = &*vibration_EigenFrequencyAnalysis_form;
    // 10 to 30 Hz in steps of 5 gives the five frequencies 10, 15, 20, 25 and 30 that the results
    // list shows.
    tool->MinFrequency->SetText("10");
    tool->MaxFrequency->SetText("30");
    tool->DeltaFrequency->SetText("5");
  }
  // A triangle over f/f0: 0 at 0 and 2, 1 at 1.
  void LoadTriangleTable() {
    // The blank line is skipped, and the last row has commas between its numbers, which gives
    // three rows.
    std::ofstream(Path("house.txt"), std::ios::binary) << "0 0 0 0\r\n1 1 1 1\r\n\r\n2,0,0,0\r\n";
    dialogs.AnswerOpen({Path("house.txt")});
    tool->LoadTransferFunction->UserClick();
  }
  void WriteCosineRecords(const std::vector<std::string>& names) {
    // Three channels of amplitudes 1, 2 and 3, with no fourth channel.
    for (const std::string& name : names) WriteSeg2(name, {Cosine(1), Cosine(2), Cosine(3)});
  }
  std::vector<std::string> FileLines(const std::string& name) const {
    return Lines(Read(Path(name)));
  }
  // Nothing of a run may stay behind: no open file, no progress bar.
  void ExpectRunEnded() const {
    EXPECT_FALSE(tool->ProgBar1->Visible());
    EXPECT_EQ(OpenProjectFiles(), 0u);
  }

  Tvibration_EigenFrequencyAnalysis_form* tool = nullptr;
  ScriptedDialogs dialogs;
};

TEST_F(EigenfrequencyWindow, LoadsTheTableSkippingBlankLinesAndPlotsItsZColumn) {
  LoadTriangleTable();
  EXPECT_EQ(tool->TransferFunctionName->Caption(), "HOUSE.TXT");
  ASSERT_EQ(EigenTransferFunctionCount, 3);
  // Element 0 is unused; the f/f0 column reads 0, 1, 2.
  EXPECT_EQ(EigenTransferFunction[0], (TSingleDynArray{0, 0, 1, 2}));
  ASSERT_EQ(tool->NormalizedTransferFunction->Items().size(), 1u);
  // The z column, 0, 1, 0, is the one plotted.
  EXPECT_EQ(tool->NormalizedTransferFunction->Items()[0].Y, (std::vector<double>{0, 0, 1, 0}));
  EXPECT_EQ(EigenFrequencyStep, 5.0);

  std::ofstream(Path("header.txt"), std::ios::binary) << "1 2 3 4\r\nf/f0 x y z\r\n5 6 7 8\r\n";
  dialogs.AnswerOpen({Path("header.txt")});
  tool->LoadTransferFunction->UserClick();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"'f/f0' is not a valid floating point value.\n" +
                                     Path("header.txt") +
                                     "\nline 2\nthe analysis uses the rows before that line"});
  // Only the row before the bad line is kept.
  EXPECT_EQ(EigenTransferFunctionCount, 1);
  EXPECT_EQ(tool->NormalizedTransferFunction->Items()[0].Y.size(), 4u);  // the old plot stays

  // Decimal commas would split every number in two, whatever the ratios.
  messages.Clear();
  std::ofstream(Path("commas.txt"), std::ios::binary) << "1,5 1,2 1,1 2,0\r\n2,8 1,5 1,5 3,0\r\n";
  dialogs.AnswerOpen({Path("commas.txt")});
  tool->LoadTransferFunction->UserClick();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "the eigen frequency table is written with decimal commas - write "
                                "its numbers with decimal points - the table is not used\n" +
                                Path("commas.txt") + "\nline 1"});
  // The whole table is refused, so the count drops to 0.
  EXPECT_EQ(EigenTransferFunctionCount, 0);
  EXPECT_EQ(tool->NormalizedTransferFunction->Items()[0].Y.size(), 4u);

  messages.Clear();
  dialogs.AnswerOpen({Path("gone.txt")});
  tool->LoadTransferFunction->UserClick();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "error during assigning eigen frequency file " + Path("gone.txt")});
  EXPECT_EQ(EigenTransferFunctionCount, 0);
}

TEST_F(EigenfrequencyWindow, SingleAnalysisListsTheSweepWritesItsFilesAndRestoresTheRecord) {
  WriteCosineRecords({"rec.seg2"});
  // A record shown before, of larger amplitudes: the chosen file is analysed, not the record
  // shown.
  WriteSeg2("loud.seg2", {Cosine(10), Cosine(20), Cosine(30)});
  OpenProject();
  // loud.seg2 is loaded and shown, while rec.seg2 is the file chosen in the list.
  Load("loud.seg2");
  form->ListBox1->UserClickItem(ListIndex("rec.seg2"));
  LoadTriangleTable();
  tool->StartEigenFrequencyAnalysis->UserClick();
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});

  // The cosine lies at 19.53125 Hz, and each row scales the amplitudes 1, 2 and 3 by the triangle
  // at 19.53125 / f0. At 20 Hz the ratio 0.977 gives 0.98, 1.95 and 2.93. At 10 Hz the ratio 1.953
  // gives 2 - 1.953 = 0.047, printed as 0.05. The aux zeros come from the missing fourth channel.
  EXPECT_EQ(
      tool->EigenFrequenciesAnalysisListBox->Items().ToVector(),
      (std::vector<std::string>{
          "eigen frequency analysis for", "rec.seg2", "10.00 0.05 0.09 0.14 0.00",
          "15.00 0.70 1.40 2.09 0.00", "20.00 0.98 1.95 2.93 0.00", "25.00 0.78 1.56 2.34 0.00",
          "30.00 0.65 1.30 1.95 0.00", "total max values", "x-comp.: 20.00 0.98",
          "y-comp.: 20.00 1.95", "z-comp.: 20.00 2.93", "aux-comp.: 0.00 0.00"}));
  const std::vector<std::string> info = FileLines("eigen_frequency_analysis.csv.asc");
  ASSERT_EQ(info.size(), 3u);
  EXPECT_EQ(info[0], "eigen frequency analysis for transfer function: HOUSE");
  // The row gives the record and predicted file names, the record's date and time, 20.00 for each
  // of x, y and z, and then the x value 0.98.
  EXPECT_EQ(info[2].substr(0, 70),
            "REC.SEG2\trec.seg2_HOUSE.wav\t07.01.2013\t10:00:00\t20.00\t20.00\t20.00\t0.98");
  EXPECT_FALSE(Read(Path("rec.seg2_HOUSE.wav")).empty());
  // The file is read again: the charts and the measurement show the record, not the prediction.
  EXPECT_NEAR(ShownPeakValues()[1], 1.0, 1e-6);
  ExpectRunEnded();
}

TEST_F(EigenfrequencyWindow, BatchWritesOneBlockOrRowPerFileAndKeepsTheLastPrediction) {
  WriteCosineRecords({"a.seg2", "b.seg2", "c.seg2"});
  OpenProject();
  LoadTriangleTable();

  tool->InfoFileType->SetItemIndex(kTextInfoItem);
  tool->StartEigenFrequencyBatchAnalysis->UserClick();
  const std::vector<std::string> text = FileLines("eigen_frequency_analysis.asc");
  // Thirty-six lines for three files.
  ASSERT_EQ(text.size(), 36u);
  EXPECT_EQ(text[13], "       original filename:B.SEG2");
  EXPECT_EQ(text[31], "   eigen frequency:      20.00     20.00     20.00      0.00");

  tool->InfoFileType->SetItemIndex(kCsvItem);
  tool->OutputAllFrequencies->SetChecked(true);
  tool->SeparatorGroup->SetItemIndex(kCommaItem);
  tool->DecimalSeparatorGroup->SetItemIndex(kCommaItem);
  tool->StartEigenFrequencyBatchAnalysis->UserClick();
  // Comma separators combined with decimal commas are switched to tabs.
  EXPECT_EQ(tool->SeparatorGroup->ItemIndex(), kTabItem);  // a decimal comma takes the tab
  const std::vector<std::string> csv = FileLines("eigen_frequency_analysis.csv.asc");
  // Two header lines and one row for each of the three files.
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_EQ(csv[4].substr(0, 16), "C.SEG2\tc.seg2_HO");
  const std::vector<std::string> all = FileLines("eigen_frequency_analysis_all.csv.asc");
  // Two header lines, then for each file five frequency rows and four further lines.
  ASSERT_EQ(all.size(), 2u + 3 * (5 + 4));
  EXPECT_EQ(all[0], "eigen frequency analysis for transfer function: HOUSE.TXT");
  EXPECT_EQ(all[4].substr(0, 65),
            "A.SEG2\ta.seg2_HOUSE.wav\t07.01.2013\t10:00:00\t20,00\t0,98\t1,95\t2,93\t");
  EXPECT_EQ(all[7], "");
  // Three files of five frequencies each.
  EXPECT_EQ(tool->ProgBar1->Max(), 15);

  // The last file's predictions stay in the measurement.
  EXPECT_EQ(HeaderNotes[1], "x-eigenfrequency 20");
  EXPECT_EQ(HeaderNotes[5], "HOUSE");
  // The last file's prediction: x amplitude 1 times the triangle value 0.9765625 at f0 = 20 Hz.
  EXPECT_NEAR(*std::max_element(XTrace.TraceDataSingle.begin() + 1, XTrace.TraceDataSingle.end()),
              0.9765625, 1e-4);
  ExpectRunEnded();
}

TEST_F(EigenfrequencyWindow, BatchReportsADamagedFileAndAnalysesTheOthers) {
  WriteCosineRecords({"a.seg2", "c.seg2"});
  std::ofstream(Path("b.seg2"), std::ios::binary) << "no SEG-2 file at all";
  OpenProject();
  LoadTriangleTable();
  tool->StartEigenFrequencyBatchAnalysis->UserClick();
  EXPECT_EQ(messages.Entries().size(), 1u);  // the reader's report of b.sg2
  const std::vector<std::string> csv = FileLines("eigen_frequency_analysis.csv.asc");
  // Two header lines and rows for a and c only; the damaged file gets none.
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[2].substr(0, 7), "A.SEG2\t");
  EXPECT_EQ(csv[3].substr(0, 7), "C.SEG2\t");
  ExpectRunEnded();
}

TEST_F(EigenfrequencyWindow, RefusalsLeaveNoFileAndNoProgressBar) {
  WriteCosineRecords({"rec.seg2"});
  OpenProject();
  struct Case {
    const char* min;
    const char* step;
    bool table;
    bool chosen;
    std::string message;
  };
  // In the last case, a minimum of 40 above the maximum of 30 leaves no frequency to analyse.
  for (const Case& c : {Case{"10", "5", false, true, "no eigen frequency transfer function loaded"},
                        Case{"10", "5", true, false, "no data file chosen"},
                        Case{"10", "0", true, true, "frequency step must be greater than 0"},
                        Case{"40", "5", true, true, "nr. of eigenfrequencies <= 0"}}) {
    SCOPED_TRACE(c.message);
    messages.Clear();
    // Cleared so that a table loaded by the case before does not count.
    EigenTransferFunctionCount = 0;
    if (c.table) LoadTriangleTable();
    // Index -1 chooses no file.
    form->ListBox1->SetItemIndex(c.chosen ? 0 : -1);
    tool->MinFrequency->SetText(c.min);
    tool->DeltaFrequency->SetText(c.step);
    tool->StartEigenFrequencyAnalysis->UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    // The batch start is tried as well wherever a file is chosen.
    if (c.chosen) {
      messages.Clear();
      tool->StartEigenFrequencyBatchAnalysis->UserClick();
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    }
    ExpectRunEnded();
  }
  // No refused case writes the result file.
  EXPECT_TRUE(Read(Path("eigen_frequency_analysis.csv.asc")).empty());
}

}  // namespace
}  // namespace tembrix
