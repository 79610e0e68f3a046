/*
 * Tests ReadSyscomFile on exports that SyscomExport builds from key header lines and rows of
 * whitespace-separated values. Wave rows give X, Y and Z; peak rows can add three frequencies and
 * a row date and time, which become SampleTimes. The first row's date and time become the start of
 * the record. The third argument is true for the file that starts a record; with false, the rows
 * of a further peak file are appended. Tests cover decimal commas, a zero sampling rate, telling
 * frequencies from dates, spreading time stamps, multi-file loads through ReadSelectedFiles,
 * conversion errors and malformed files run through ExpectEnding.
 */
#include "data/readers/syscom_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/load_dispatcher.h"
#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/conversions.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class SyscomReader : public TextReaderTest {};

// Returns a date-time in days, as the record's times are compared.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

TEST_F(SyscomReader, LoadsWaveFileWithHeaderAndDecimalCommas) {
  SyscomExport file;
  // Row 1 mixes tabs, decimal commas and a point. Row 2 has a fourth token, which is dropped
  // because wave rows take three columns.
  file.rows = {"0,125\t-0,5\t1.5", "-1,25 0.0 2.75 ignored"};
  ASSERT_TRUE(ReadSyscomFile(Write("event.txt", file.Text()), DataKind::kWave, true));

  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(0.125f, -1.25f));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(-0.5f, 0.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(1.5f, 2.75f));
  EXPECT_FLOAT_EQ(TimeIncrement, 0.9765625f);
  EXPECT_EQ(HeaderNotes[1], "bridge pier 3");
  EXPECT_EQ(HeaderDate, "07.03.2024");
  EXPECT_EQ(HeaderTime, "10:15:30");
  EXPECT_EQ(HeaderDeviceName, "MR3000C");
  EXPECT_EQ(HeaderDeviceSerialNo, "12345");
  EXPECT_DOUBLE_EQ(XTrace.TimeCollect, At(2024, 3, 7, 10, 15, 30));
  EXPECT_EQ(ZTrace.NoOfSamples, 2);
  ExpectPaddedXyz();
  EXPECT_TRUE(messages_.Entries().empty());
}

TEST_F(SyscomReader, ZeroSamplingRateGivesNoIntervalAndNoRecord) {
  TimeIncrement = 2.0f;  // an earlier load's, which the file must not take
  // The seeded record has a sample count of 2, and the failed load must leave it as it is.
  SeedEarlierRecord();
  SyscomExport file;
  file.header[2] = "Sampling rate: 0";
  file.rows = {"1 2 3"};
  const ReadResult result = ReadSyscomFile(Write("event.txt", file.Text()), DataKind::kWave, true);
  EXPECT_FALSE(result.loaded);
  EXPECT_THAT(ErrorTexts(result.report),
              ElementsAre("no sampling rate in the file - please check format"));
  EXPECT_EQ(NumberOfSamples, 2);  // the rows are not read
}

// The fourth token is a frequency when it holds at most one of ",", "." and ":"; otherwise it is
// already the date and the row has no frequencies.
TEST_F(SyscomReader, TellsFrequenciesFromDatesByTheirSeparators) {
  SyscomExport file;
  // Row 1's fourth token "12,5" has one separator, so it and the next two are frequencies 12.5, 20
  // and 8. Row 2's "08.03.2024" has two dots, so it is a date and the frequencies are zero. Row
  // 3's "40" has no separator and is a frequency; its date "08.03.24" gives 2024.
  file.rows = {"1,25 0.8 0.5 12,5 20 8.0 08.03.2024 06:00:00", "0.4 0.3 0.2 08.03.2024 06:00:10",
               "0.1 0.2 0.3 40 50 60 08.03.24 06:00:20"};
  ASSERT_TRUE(ReadSyscomFile(Write("peaks.txt", file.Text()), DataKind::kPeak, true));

  EXPECT_EQ(NumberOfSamples, 3);
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.25f, 0.4f, 0.1f));
  EXPECT_THAT(Rows(XFrequencyValues), ElementsAre(12.5f, 0.0f, 40.0f));
  EXPECT_THAT(Rows(YFrequencyValues), ElementsAre(20.0f, 0.0f, 50.0f));
  EXPECT_THAT(Rows(ZFrequencyValues), ElementsAre(8.0f, 0.0f, 60.0f));
  EXPECT_THAT(Rows(SampleTimes), ElementsAre(At(2024, 3, 8, 6, 0, 0), At(2024, 3, 8, 6, 0, 10),
                                             At(2024, 3, 8, 6, 0, 20)));
  // The first row's date-time is the start of the record.
  EXPECT_EQ(HeaderDate, "08.03.2024");
  EXPECT_EQ(HeaderTime, "06:00:00");
  // 20 s over two intervals; the double-precision times leave a few microseconds of rounding.
  EXPECT_NEAR(TimeIncrement, 10000.0f, 1e-3f);
  ExpectPaddedPeakData();
}

TEST_F(SyscomReader, SpreadsRepeatedAndMissingTimeStamps) {
  SyscomExport file;
  // Row 2 has no stamp, and rows 1 and 3 share 06:00:00. The expected times are one second apart,
  // filling the three seconds before row 4's 06:00:03.
  file.rows = {"1 1 1 08.03.2024 06:00:00", "2 2 2", "3 3 3 08.03.2024 06:00:00",
               "4 4 4 08.03.2024 06:00:03"};
  ASSERT_TRUE(ReadSyscomFile(Write("peaks.txt", file.Text()), DataKind::kPeak, true));

  ASSERT_EQ(NumberOfSamples, 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(SampleTimes[i], At(2024, 3, 8, 6, 0, i - 1), 1e-9) << "row " << i;
  }
}

TEST_F(SyscomReader, UndatedRowsCountFromTheTriggerDay) {
  SyscomExport file;
  file.rows = {"1 1 1", "2 2 2"};
  ASSERT_TRUE(ReadSyscomFile(Write("peaks.txt", file.Text()), DataKind::kPeak, true));
  // With no dates in the rows, every row takes midnight of the header's trigger day, 07.03.2024.
  EXPECT_THAT(Rows(SampleTimes), ElementsAre(At(2024, 3, 7, 0, 0, 0), At(2024, 3, 7, 0, 0, 0)));
}

TEST_F(SyscomReader, AppendsTheRowsOfFurtherPeakFiles) {
  SyscomExport first;
  first.rows = {"1 1 1 08.03.2024 06:00:00", "2 2 2 08.03.2024 06:00:10"};
  SyscomExport second;
  // The second file's header holds only a unit name, which replaces the device name, while the
  // start date stays that of the first file.
  second.header = {"Unit Name: MR3000C-2"};
  second.rows = {"3 3 3 08.03.2024 06:00:20"};
  ASSERT_TRUE(ReadSyscomFile(Write("a.txt", first.Text()), DataKind::kPeak, true));
  ASSERT_TRUE(ReadSyscomFile(Write("b.txt", second.Text()), DataKind::kPeak, false));

  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f, 3.0f));
  // Three rows are padded to 4, the next power of two, as 499 rows become 512 and 1000 become
  // 1024.
  EXPECT_EQ(PaddedLength, 4);
  EXPECT_EQ(HeaderDeviceName, "MR3000C-2");
  EXPECT_EQ(HeaderDate, "08.03.2024");
  // The appended row at 06:00:20 makes 20 s over two intervals.
  EXPECT_NEAR(TimeIncrement, 10000.0f, 1e-3f);
  ExpectPaddedPeakData();
}

TEST_F(SyscomReader, MultiFileLoadStartsAtTheFirstFileThatLoads) {
  SeedEarlierRecord();
  SyscomExport first;
  first.rows = {"1 1 1 08.03.2024 06:00:00"};
  SyscomExport second;
  second.rows = {"2 2 2 08.03.2024 06:00:10"};
  Write("a_wrong.txt", "Exported by another recorder\r\n1 1 1\r\n");
  Write("b.txt", first.Text());
  Write("c.txt", second.Text());
  LoadOptions options;
  options.kind = DataKind::kPeak;
  // An empty name gives the scratch folder's own path.
  options.folder = scratch_.File("");
  options.selectedNames = {"a_wrong.txt", "b.txt", "c.txt"};
  LoadReport report;
  // The names are tried in order. a_wrong.txt fails the header check and is reported once, so
  // b.txt is passed as the first file and c.txt is appended to it.
  EXPECT_TRUE(ReadSelectedFiles(
      options,
      [](const std::string& path, bool firstFile) {
        return ReadSyscomFile(path, DataKind::kPeak, firstFile);
      },
      report));

  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f));
  ASSERT_EQ(report.Errors().size(), 1u);
  EXPECT_EQ(report.Errors()[0].text, "wrong format chosen - please check");
  EXPECT_EQ(report.Errors()[0].file, scratch_.File("a_wrong.txt"));
  ExpectPaddedPeakData();
}

TEST_F(SyscomReader, KeepsTheRowsBeforeANumberThatDoesNotConvert) {
  SyscomExport file;
  // Row 500 holds "1.2.3", and each other row holds its own number in X.
  file.rows =
      MakeRows(1000, [](int i) { return i == 500 ? "1.2.3 0 0" : std::to_string(i) + " 0 0"; });
  // The conversion error leaves ReadSyscomFile as an exception, not as a failed ReadResult.
  try {
    ReadSyscomFile(Write("event.txt", file.Text()), DataKind::kWave, true);
    FAIL() << "no conversion error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1.2.3' is not a valid floating point value");
  }
  // Rows 1 to 499 stay in the record, padded to 512.
  EXPECT_EQ(NumberOfSamples, 499);
  EXPECT_EQ(XTrace.TraceDataSingle[499], 499.0f);
  EXPECT_EQ(PaddedLength, 512);
  EXPECT_EQ(XTrace.NoOfSamples, 499);
  ExpectPaddedXyz();
}

class SyscomMalformed : public SyscomReader, public testing::WithParamInterface<MalformedFile> {};

TEST_P(SyscomMalformed, EndsConsistently) {
  const MalformedFile& c = GetParam();
  SyscomExport file;
  if (!c.header.empty()) file.header = c.header;
  file.rows = c.rows;
  const std::string path = WriteNew(file.Text());
  // Unlike the Sigicom suite, each case chooses its data kind.
  ExpectEnding([&] { return ReadSyscomFile(path, c.kind, true); }, c.outcome, c.loads, c.samples);
}

// ExponentLosesItsLetter shows the letter dropped from "1.5E-3" before conversion, so only row 1
// stays. Impossible or missing row dates in peak files fail date encoding. A file with a header
// and no rows loads, with zero samples.
INSTANTIATE_TEST_SUITE_P(
    Files, SyscomMalformed,
    testing::Values(
        MalformedFile{"NoHeaderKey",
                      DataKind::kWave,
                      {"Recorder export"},
                      {"1 2 3"},
                      false,
                      2,
                      "wrong format chosen - please check"},
        MalformedFile{"BlankAndTrailingLines",
                      DataKind::kWave,
                      {},
                      {"", "1 2 3", " \t", "4 5 6", "", ""},
                      true,
                      2,
                      ""},
        MalformedFile{
            "MissingAndExtraColumns", DataKind::kWave, {}, {"1", "1 2 3 4 5"}, true, 2, ""},
        MalformedFile{"ExponentLosesItsLetter",
                      DataKind::kWave,
                      {},
                      {"1 2 3", "1.5E-3 0 0"},
                      false,
                      1,
                      "'1.5-3' is not a valid floating point value"},
        MalformedFile{"ImpossibleRowDate",
                      DataKind::kPeak,
                      {},
                      {"1 1 1 31.06.2024 10:00:00"},
                      false,
                      0,
                      "Invalid argument to date encode"},
        MalformedFile{"PeakRowsWithoutAnyDate",
                      DataKind::kPeak,
                      {"Unit Name: MR3000C"},
                      {"1 1 1"},
                      false,
                      0,
                      "Invalid argument to date encode"},
        MalformedFile{"HeaderOnly", DataKind::kWave, {}, {}, true, 0, ""}),
    MalformedFileName);

TEST_F(SyscomReader, ImpossibleTriggerDateLeavesTheStartEmpty) {
  SyscomExport file;
  // The impossible trigger date does not fail the load; it leaves the date, time and TimeCollect
  // empty.
  file.header[1] = "Trigger Time: 31.06.2024 10:15:30";
  file.rows = {"1 2 3"};
  ASSERT_TRUE(ReadSyscomFile(Write("event.txt", file.Text()), DataKind::kWave, true));
  EXPECT_EQ(HeaderDate, "");
  EXPECT_EQ(HeaderTime, "");
  EXPECT_EQ(XTrace.TimeCollect, 0.0);
}

TEST_F(SyscomReader, ReportsAFileThatCannotBeOpened) {
  const std::string missing = scratch_.File("missing.txt");
  const ReadResult result = ReadSyscomFile(missing, DataKind::kWave, true);
  EXPECT_FALSE(result.loaded);
  // An open failure comes back as a failed result whose report names the path.
  EXPECT_THAT(ErrorTexts(result.report), ElementsAre("error during assigning file " + missing));
}

}  // namespace
}  // namespace tembrix
