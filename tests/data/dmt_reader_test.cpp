/*
 * Checks the DMT readers, which turn rows of quoted fields led by a date-time stamp into the
 * shared trace, frequency, sample-time and header globals. Each test writes a DmtExport's text to
 * a new file through the TextReaderTest fixture, reads it and compares the globals; the
 * parameterised cases check that malformed files end with the expected conversion error and sample
 * count.
 */
#include "data/readers/dmt_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::Each;
using testing::ElementsAre;

class DmtReader : public TextReaderTest {
 protected:
  std::string Path(const DmtExport& file) { return WriteNew(file.Text()); }
};

// A row of quoted fields.
std::string Quoted(const std::vector<std::string>& fields) {
  std::string row;
  // A quote opens the first field and each later field starts with a comma and a quote, giving
  // "a","b".
  for (const std::string& field : fields) row += (row.empty() ? "\"" : ",\"") + field + "\"";
  return row;
}

TEST_F(DmtReader, PeakFileTakesTheLargerMagnitudeOfTheSecondValues) {
  DmtExport file;
  file.rows = {
      Quoted({"2019-05-03 10:20:30", "1.5", "0.8", "2.0", "x", "-3.1", "0.2", "-1.0", "y"}),
      Quoted({"2019-05-03 10:21:30", "-1", "-1", "1.25 mm/s", "x", "0", "-0.5", "0", "y"})};
  ASSERT_TRUE(ReadDmtPeakFile(Path(file), true));

  EXPECT_EQ(NumberOfSamples, 2);
  // The expected values fit the larger of an axis's signed first value and the magnitude of its
  // value four fields later: 1.5 and -3.1 give 3.1, while -1 and 0 give 0.
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(3.1f, 0.0f));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(0.8f, 0.5f));
  // Text after the number, as in 1.25 mm/s, is left out.
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(2.0f, 1.25f));
  EXPECT_THAT(Rows(XFrequencyValues), Each(0.0f));
  EXPECT_EQ(HeaderDate, "03.05.2019");
  EXPECT_EQ(HeaderTime, "10:20:30");
  EXPECT_EQ(HeaderEndTime, "10:21:30");
  EXPECT_DOUBLE_EQ(SampleTimes[2], EncodeDate(2019, 5, 3) + EncodeTime(10, 21, 30, 0));
  // The rows are a minute apart and the increment is 60000, so it is kept in milliseconds.
  EXPECT_NEAR(TimeIncrement, 60000.0f, 1e-2f);
  ExpectPaddedPeakData();
}

TEST_F(DmtReader, IntPeakValuesFileReadsAFrequencyBesideEachPeak) {
  DmtExport file;
  // Each axis has a peak followed by its frequency; the empty Y frequency reads as zero, and the
  // stamp with slashes, a T and dots is still read.
  file.rows = {Quoted({"2019/05/03T10.20.30", "1.5", "12.0", "0.8", "", "2.0", "30.5", "z"})};
  ASSERT_TRUE(ReadDmtIntPeakValuesFile(Path(file), true));

  EXPECT_EQ(XTrace.TraceDataSingle[1], 1.5f);
  EXPECT_EQ(XFrequencyValues[1], 12.0f);
  EXPECT_EQ(YTrace.TraceDataSingle[1], 0.8f);
  EXPECT_EQ(YFrequencyValues[1], 0.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], 2.0f);
  EXPECT_EQ(ZFrequencyValues[1], 30.5f);
  EXPECT_DOUBLE_EQ(SampleTimes[1], EncodeDate(2019, 5, 3) + EncodeTime(10, 20, 30, 0));
}

TEST_F(DmtReader, EmptyQuotedFieldOfThePeakFileIsZero) {
  DmtExport file;
  file.rows = {Quoted({"2019-05-03 10:20:30", "1", "", "3", "x", "0", "0", "0", "y"})};
  ASSERT_TRUE(ReadDmtPeakFile(Path(file), true));
  EXPECT_EQ(YTrace.TraceDataSingle[1], 0.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], 3.0f);
}

TEST_F(DmtReader, PassesOverLinesThatAreNoRows) {
  DmtExport file;
  file.rows = {"",
               "Interval 1",
               Quoted({"2019-05-03 10:20:30", "1", "1", "1", "x", "0", "0", "0"}),
               "-- gap --",
               Quoted({"2019-05-03 10:20:40", "2", "2", "2", "x", "0", "0", "0"}),
               "End of file"};
  ASSERT_TRUE(ReadDmtPeakFile(Path(file), true));
  // Only the two quoted rows become samples; the blank and text lines around them add none.
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f));
}

TEST_F(DmtReader, JoinsFilesInTheOrderGiven) {
  const auto rowsFrom = [](int day, int count) {
    return MakeRows(count, [day](int i) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "2019-05-%02d 10:%02d:00", day, i);
      return Quoted({stamp, std::to_string(i), "0", "0", "x", "0", "0", "0"});
    });
  };
  DmtExport first;
  first.rows = rowsFrom(3, 10);
  DmtExport second;
  second.rows = rowsFrom(4, 5);
  ASSERT_TRUE(ReadDmtPeakFile(Path(first), true));
  // The second file, read with false, is appended: 10 plus 5 rows give 15 samples, padded to 16,
  // and the header keeps the first file's start and takes the last row's end.
  ASSERT_TRUE(ReadDmtPeakFile(Path(second), false));

  EXPECT_EQ(NumberOfSamples, 15);
  EXPECT_EQ(PaddedLength, 16);
  EXPECT_EQ(XTrace.TraceDataSingle[15], 5.0f);
  EXPECT_EQ(HeaderDate, "03.05.2019");
  EXPECT_EQ(HeaderTime, "10:01:00");
  EXPECT_EQ(HeaderEndDate, "04.05.2019");
  EXPECT_EQ(HeaderEndTime, "10:05:00");
  ExpectPaddedPeakData();
}

TEST_F(DmtReader, EmptyFileEndsWithTheConversionErrorOfAnEmptyRow) {
  bool loaded = true;
  // An empty file ends as one empty row whose stamp fails integer conversion; nothing loads.
  EXPECT_EQ(Outcome([&] { return ReadDmtPeakFile(Write("empty.csv", ""), true); }, loaded),
            "'' is not a valid integer value");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(NumberOfSamples, 0);
  ExpectPaddedPeakData();
}

TEST_F(DmtReader, ChoosesTheIntervalPeakReaderByFileNameInAnyCase) {
  // Matching ignores case and looks at the file name only, not at a directory.
  EXPECT_TRUE(IsDmtIntPeakValuesFile("/data/intPeakValues_2019.csv"));
  EXPECT_TRUE(IsDmtIntPeakValuesFile("/data/INTPEAKVALUES.CSV"));
  EXPECT_TRUE(IsDmtIntPeakValuesFile("intpeakvalues"));
  EXPECT_FALSE(IsDmtIntPeakValuesFile("/data/intpeakvalue.csv"));
  EXPECT_FALSE(IsDmtIntPeakValuesFile("/intpeakvalues/peaks.csv"));
}

class DmtMalformed : public DmtReader, public testing::WithParamInterface<MalformedFile> {};

TEST_P(DmtMalformed, EndsConsistently) {
  const MalformedFile& c = GetParam();
  DmtExport file;
  file.rows = c.rows;
  const std::string path = Path(file);
  ExpectEnding([&] { return ReadDmtPeakFile(path, true); }, c.outcome, c.loads, c.samples);
  ExpectPaddedPeakData();
}

const std::string kGoodRow = Quoted({"2019-05-03 10:20:30", "1", "1", "1", "x", "0", "0", "0"});

// DMT files have no header and no wrong format: every file loads or ends in a conversion error.
MalformedFile Peaks(const char* name, std::vector<std::string> rows, int samples,
                    const char* error) {
  // A case loads exactly when its error text is empty.
  return {name, DataKind::kPeak, {}, std::move(rows), error[0] == '\0', samples, error};
}

// The stamp is read year first by position: 03.0 fails as a year after the good first row loaded,
// and a month of 13 or an hour of 24 fails at encoding.
INSTANTIATE_TEST_SUITE_P(
    Files, DmtMalformed,
    testing::Values(
        Peaks("DayFirstDate", {kGoodRow, Quoted({"03.05.2019 10:20:30", "1", "1", "1"})}, 1,
              "'03.0' is not a valid integer value"),
        Peaks("MonthThirteen", {Quoted({"2019-13-03 10:20:30", "1", "1", "1"})}, 0,
              "Invalid argument to date encode"),
        Peaks("HourTwentyFour", {Quoted({"2019-05-03 24:00:00", "1", "1", "1"})}, 0,
              "Invalid argument to time encode"),
        Peaks("TimeWithoutSeconds", {Quoted({"2019-05-03 10:20", "1", "1", "1"})}, 0,
              "'' is not a valid integer value"),
        Peaks("NonNumberInRow500",
              MakeRows(1000,
                       [](int i) {
                         // Row 500 holds a number in exponent form, read as 1.5-3; the 499 rows
                         // before it stay loaded.
                         return i == 500 ? Quoted({"2019-05-03 10:20:30", "1.5e-3"}) : kGoodRow;
                       }),
              499, "'1.5-3' is not a valid floating point value"),
        // A file of no rows ends like one whose last line is read as a row.
        Peaks("TrailerLineOnly", {"no data"}, 0, "'no d' is not a valid integer value")),
    MalformedFileName);

}  // namespace
}  // namespace tembrix
