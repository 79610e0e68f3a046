/*
 * Checks the text and CSV lines of the eigen frequency analysis result files, and how
 * EigenResultFiles reports files it cannot create or write. SmallSweepResult supplies one result
 * that most tests format. The text block pads numbers into columns. The CSV lines take their
 * decimal and field separators from ChooseCsvSeparators. The last test opens one file in a
 * directory that does not exist and writes another past a size limit, then checks the messages and
 * what is left on disk.
 */
#include "processing/eigen_result_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/data/scratch_directory.h"
#include "tests/vcl/core/file_size_limit.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

EigenFileResult SmallSweepResult() {
  EigenFileResult result;
  result.dataFileName = "EVENT7.SG2";
  result.predictionFileName = "EVENT7.SG2_HOUSE.WAV";
  result.transferFunctionName = "HOUSE";
  result.date = "07.03.2018";
  result.time = "12:30:00";
  // Components run x, y, z, aux; the aux entries stay 0 to show an unused component still gets its
  // column.
  result.eigenfrequencies = {12, 15, 14, 0};
  result.peaks = {1.5, 0.25, 12345.678, 0};
  result.kbfMaxima = {0.5, 0.125, 2, 0};
  result.rmsMaxima = {0.1, 0.2, 0.3, 0};
  return result;
}

TEST(EigenResultFiles, TextBlockLinesAreAlignedInTheirColumns) {
  const std::vector<std::string> expected = {
      "eigen frequency analysis",
      "       original filename:EVENT7.SG2",
      "     prediction filename:EVENT7.SG2_HOUSE.WAV",
      "      transfer function: HOUSE",
      "                   date: 07.03.2018",
      "                   time: 12:30:00",
      "                       x-comp.   y-comp.   z-comp. aux-comp.",
      "   eigen frequency:      12.00     15.00     14.00      0.00",
      "   max. value:            1.50      0.25  12345.68      0.00",
      "   KBFmax:                0.50      0.13      2.00      0.00",
      "   RMSmax:                0.10      0.20      0.30      0.00",
      ""};
  // With 2 decimals, 0.125, which binary holds exactly, appears as 0.13, so a tie rounds up here
  // rather than to even; 12345.678 becomes 12345.68 and just fills its column.
  EXPECT_EQ(EigenTextInfoBlock(SmallSweepResult(), 2), expected);
  // A number as wide as its column or wider is written whole, one blank after the one before.
  EigenFileResult wide = SmallSweepResult();
  // 1234567.500 is wider than its column, so it pushes the rest of the line right rather than
  // being cut.
  wide.peaks[0] = 1234567.5;
  EXPECT_EQ(EigenTextInfoBlock(wide, 3)[8],
            "   max. value:       1234567.500     0.250 12345.678     0.000");
  wide.eigenfrequencies = {12.5, 40, 22.5, 0};
  // With 7 decimals each number is 10 characters, so only the single blank separates them.
  EXPECT_EQ(EigenTextInfoBlock(wide, 7)[7],
            "   eigen frequency:  12.5000000 40.0000000 22.5000000 0.0000000");
  wide.kbfMaxima = {123456.789, 1.5, 0, 0};
  EXPECT_EQ(EigenTextInfoBlock(wide, 3)[9],
            "   KBFmax:           123456.789     1.500     0.000     0.000");
}

TEST(EigenResultFiles, CsvSeparatorsFollowTheTwoChoices) {
  struct Case {
    bool decimalComma, fieldComma;
    char decimal, field;
    bool switched;
  };
  // Only the last case asks for commas both as decimal and as field separator; the field then
  // becomes a tab and the switch is flagged.
  for (const Case& c : {Case{false, false, '.', '\t', false}, Case{false, true, '.', ',', false},
                        Case{true, false, ',', '\t', false}, Case{true, true, ',', '\t', true}}) {
    const CsvSeparators separators = ChooseCsvSeparators(c.decimalComma, c.fieldComma);
    EXPECT_EQ(separators.decimal, c.decimal);
    EXPECT_EQ(separators.field, c.field);
    EXPECT_EQ(separators.fieldSwitchedToTab, c.switched);
  }
}

TEST(EigenResultFiles, CsvInfoLinesOfASmallSweep) {
  const CsvSeparators commas = ChooseCsvSeparators(false, true);
  EXPECT_EQ(EigenCsvInfoHead("HOUSE", commas),
            (std::vector<std::string>{
                "eigen frequency analysis for transfer function: HOUSE",
                "original filename:,prediction filename:,date:,time:,eigen frequency_x:,"
                "eigen frequency_y:,eigen frequency_z:,max. value_x:,max. value_y:,max. value_z:,"
                "KBFmax_x:,KBFmax_y:,KBFmax_z:,RMSmax_x:,RMSmax_y:,RMSmax_z:"}));
  EXPECT_EQ(EigenCsvInfoRow(SmallSweepResult(), 2, commas),
            "EVENT7.SG2,EVENT7.SG2_HOUSE.WAV,07.03.2018,12:30:00,12.00,15.00,14.00,1.50,0.25,"
            "12345.68,0.50,0.13,2.00,0.10,0.20,0.30");
  const CsvSeparators decimalCommas = ChooseCsvSeparators(true, true);
  // Decimal commas with field commas requested give tab-separated fields, as ChooseCsvSeparators
  // chose above.
  EXPECT_EQ(EigenCsvInfoRow(SmallSweepResult(), 2, decimalCommas),
            "EVENT7.SG2\tEVENT7.SG2_HOUSE.WAV\t07.03.2018\t12:30:00\t12,00\t15,00\t14,00\t1,50\t"
            "0,25\t12345,68\t0,50\t0,13\t2,00\t0,10\t0,20\t0,30");
}

TEST(EigenResultFiles, AllFrequenciesLinesEndEachFieldWithTheSeparator) {
  const CsvSeparators tabs = ChooseCsvSeparators(false, false);
  EXPECT_EQ(EigenAllFrequenciesHead("HOUSE.TXT", tabs),
            (std::vector<std::string>{
                "eigen frequency analysis for transfer function: HOUSE.TXT",
                "original filename:\tprediction filename:\tdate:\ttime:\teigen frequency_x:\t"
                "max. value_x:\tmax. value_y:\tmax. value_z:\tKBFmax_x:\tKBFmax_y:\tKBFmax_z:\t"}));
  const EigenFrequencyRow row{11, {1.5, 2, 3}, {0.25, 0.5, 1}};
  // One decimal turns 0.25 into 0.3, another tie rounded up. Each field, the last included, ends
  // with a tab, and this row carries no aux values.
  EXPECT_EQ(EigenAllFrequenciesRow(SmallSweepResult(), row, 1, tabs),
            "EVENT7.SG2\tEVENT7.SG2_HOUSE.WAV\t07.03.2018\t12:30:00\t11.0\t1.5\t2.0\t3.0\t0.3\t"
            "0.5\t1.0\t");
}

TEST(EigenResultFiles, ReportFilesThatCannotBeCreatedOrWrittenAndDropTheirWrites) {
  const ScratchDirectory scratch;
  MessageRecorder messages;
  const std::string all = scratch.File("all_frequencies.csv");
  {
    EigenResultFiles files;
    // The subdirectory does not exist, so this file cannot be created; the write to it is dropped
    // without a second message.
    files.OpenInfo(scratch.File("missing/eigen_frequency_analysis.asc"));
    files.OpenAllFrequencies(all);
    files.Info().WriteLine("dropped");
    // The size limit makes the 100000-character line fail as a full disk would.
    const testutil::FileSizeLimit fullDisk(1000);
    files.AllFrequencies().WriteLine(std::string(100000, 'x'));
    files.Close();
    EXPECT_FALSE(files.AnyOpen());
  }
  // Exactly two messages: one for the file that could not be created, one for the failed write.
  ASSERT_EQ(messages.Entries().size(), 2u);
  EXPECT_EQ(messages.Entries()[0].text, "info file could not be created");
  EXPECT_EQ(messages.Entries()[1].text, "error during writing file " + all);
  EXPECT_EQ(messages.Entries()[1].type, TMsgDlgType::mtError);
  // The write error removes the all-frequencies file rather than leaving it half written.
  EXPECT_FALSE(std::filesystem::exists(all)) << "no partial file is left";
}

}  // namespace
}  // namespace tembrix
