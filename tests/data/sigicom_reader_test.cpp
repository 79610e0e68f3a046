/*
 * Tests the Sigicom text reader, which reads one component per file and can join several files
 * into one record; in these tests node 2 fills X, node 3 fills Y and node 4 fills Z. The fixture's
 * Component writes a generated export to the scratch folder and returns its path. ReadSigicomFile
 * takes that path, a data kind and a flag that is true only for the file that starts the record.
 * Wave tests check traces, header fields and padding, peak tests check SampleTimes, and a
 * parameterized suite runs malformed files through ExpectEnding.
 */
#include "data/readers/sigicom_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "data/readers/text_load.h"
#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

class SigicomReader : public TextReaderTest {
 protected:
  // `count` rows from -0.5 s in steps of 1 ms; the value of row i is `scale` times i.
  std::string Component(int node, int count, float scale) {
    // The export is made for `node`, so the reader puts these rows into that node's trace.
    SigicomExport file(node);
    file.rows = MakeRows(count, [scale](int i) {
      char row[64];
      // Row i holds time and value separated by a tab: with scale 2, row 1 is "-0.500\t2" and row
      // 1000 is "0.499\t2000", so 1000 rows span 0.999 s.
      std::snprintf(row, sizeof row, "%.3f\t%g", -0.5 + 0.001 * (i - 1), scale * i);
      return std::string(row);
    });
    // The name joins node and count, for example node3_1000.txt, so each component of a test is
    // written to its own file.
    return Write("node" + std::to_string(node) + "_" + std::to_string(count) + ".txt", file.Text());
  }
};

TEST_F(SigicomReader, JoinsThreeOneComponentFiles) {
  // Only the first call passes true; the later files add their components to the record the first
  // one started.
  ASSERT_TRUE(ReadSigicomFile(Component(3, 1000, 2.0f), DataKind::kWave, true));
  ASSERT_TRUE(ReadSigicomFile(Component(2, 1000, 1.0f), DataKind::kWave, false));
  ASSERT_TRUE(ReadSigicomFile(Component(4, 1000, -1.0f), DataKind::kWave, false));

  EXPECT_EQ(NumberOfSamples, 1000);
  EXPECT_EQ(PaddedLength, 1024);
  // Node 2 at scale 1 gives X, node 3 at scale 2 gives Y[1000] = 2000, and node 4 at scale -1
  // gives Z[500] = -500.
  EXPECT_EQ(XTrace.TraceDataSingle[1], 1.0f);
  EXPECT_EQ(YTrace.TraceDataSingle[1000], 2000.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[500], -500.0f);
  // The delay is the time of the first row, -0.5 s.
  EXPECT_FLOAT_EQ(TimeDelay, -0.5f);
  // 0.999 s over the 999 intervals of the file's rows.
  EXPECT_FLOAT_EQ(TimeIncrement, 1.0f);
  EXPECT_EQ(HeaderNotes[1], "P-17");
  EXPECT_EQ(HeaderNotes[2], "Railway cutting");
  EXPECT_EQ(HeaderNotes[3], "4");
  EXPECT_EQ(HeaderLocation, "House 12, cellar");
  EXPECT_EQ(HeaderDeviceName, "C22");
  EXPECT_EQ(HeaderDeviceSerialNo, "101234");
  EXPECT_EQ(HeaderDate, "07.03.2024");
  EXPECT_EQ(HeaderTime, "10:15:30");
  // The start read from the header is set on every trace, including Z, which was read from the
  // last file.
  EXPECT_DOUBLE_EQ(ZTrace.TimeCollect, EncodeDate(2024, 3, 7) + EncodeTime(10, 15, 30, 0));
  EXPECT_EQ(YTrace.NoOfSamples, 1000);
  ExpectPaddedXyz();
}

TEST_F(SigicomReader, FirstFileFixesTheLengthOfTheRecord) {
  // Node 4's four rows fix NumberOfSamples at 4. Node 2's two rows leave X[3] and X[4] zero, and
  // node 3's six rows are cut after row 4.
  ASSERT_TRUE(ReadSigicomFile(Component(4, 4, 1.0f), DataKind::kWave, true));
  ASSERT_TRUE(ReadSigicomFile(Component(2, 2, 5.0f), DataKind::kWave, false));
  ASSERT_TRUE(ReadSigicomFile(Component(3, 6, 7.0f), DataKind::kWave, false));

  EXPECT_EQ(NumberOfSamples, 4);
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(5.0f, 10.0f, 0.0f, 0.0f));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(7.0f, 14.0f, 21.0f, 28.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f, 3.0f, 4.0f));
  ExpectPaddedXyz();
}

TEST_F(SigicomReader, SingleFileLeavesTheOtherComponentsZero) {
  // An earlier record is seeded first, so the expected zeros in X and Z show that the load clears
  // the components its file does not give.
  SeedEarlierRecord();
  SigicomExport file(3);
  // Decimal commas are read as points, so "1,5E-3" becomes 0.0015; the first column is the time.
  file.rows = {"0,0 1,5E-3", "0,001 -2", "0,002 3"};
  ASSERT_TRUE(ReadSigicomFile(Write("y.txt", file.Text()), DataKind::kWave, true));

  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(0.0015f, -2.0f, 3.0f));
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), Each(0.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), Each(0.0f));
  ExpectPaddedXyz();
}

TEST_F(SigicomReader, PeakRowsCountFromTheRecordingStart) {
  SigicomExport file(2);
  // Peak row times are seconds counted from the header's start, so 60 s after 10:15:30 is
  // 10:16:30.
  file.rows = {"0 1", "60 2"};
  ASSERT_TRUE(ReadSigicomFile(Write("x.txt", file.Text()), DataKind::kPeak, true));
  // Seconds added to a date-time in days: equal to well under a millisecond.
  const double day = EncodeDate(2024, 3, 7);
  EXPECT_THAT(Rows(SampleTimes), ElementsAre(DoubleNear(day + EncodeTime(10, 15, 30, 0), 1e-9),
                                             DoubleNear(day + EncodeTime(10, 16, 30, 0), 1e-9)));
  // Rows of only a time and a value give no frequencies, so the X frequencies stay zero.
  EXPECT_THAT(Rows(XFrequencyValues), Each(0.0f));
  // Two rows 60 s apart give a 60000 ms interval.
  EXPECT_FLOAT_EQ(TimeIncrement, 60000.0f);
  ExpectPaddedPeakData();
}

TEST_F(SigicomReader, PeakRowsWithoutDateCountFromDateZero) {
  StartYear = 2001;  // left by an earlier load
  SigicomExport file(2);
  // Removing the header's last line, its date line, leaves the rows no start, so 43200 s counts
  // from date zero as half a day, 0.5.
  file.header.pop_back();
  file.rows = {"0 1", "43200 2"};
  ASSERT_TRUE(ReadSigicomFile(Write("x.txt", file.Text()), DataKind::kPeak, true));
  EXPECT_THAT(Rows(SampleTimes), ElementsAre(0.0, 0.5));
}

// A load's result does not depend on what was loaded before it.
TEST_F(SigicomReader, PeakRowsOfADateWithoutTimeOfDayCountFromMidnight) {
  // The same date-only file is read, then a file with a time of day, then the date-only file
  // again. Equal results show that the time of day of the file in between is not carried into the
  // next load.
  SigicomExport dateOnly(2);
  dateOnly.header.back() = "Date/Time: 2024-03-07";
  dateOnly.rows = {"0 1", "60 2"};
  const std::string path = Write("date_only.txt", dateOnly.Text());
  const double day = EncodeDate(2024, 3, 7);

  ASSERT_TRUE(ReadSigicomFile(path, DataKind::kPeak, true));
  const std::vector<double> fresh = Rows(SampleTimes);
  SigicomExport timed(2);
  timed.rows = {"0 1"};
  ASSERT_TRUE(ReadSigicomFile(Write("timed.txt", timed.Text()), DataKind::kPeak, true));
  ASSERT_TRUE(ReadSigicomFile(path, DataKind::kPeak, true));

  EXPECT_EQ(Rows(SampleTimes), fresh);
  EXPECT_THAT(fresh,
              ElementsAre(DoubleNear(day, 1e-9), DoubleNear(day + EncodeTime(0, 1, 0, 0), 1e-9)));
  EXPECT_EQ(HeaderTime, "");
}

class SigicomMalformed : public SigicomReader, public testing::WithParamInterface<MalformedFile> {};

// A case replaces the export's default header only when it gives one.
TEST_P(SigicomMalformed, EndsConsistently) {
  const MalformedFile& c = GetParam();
  SigicomExport file(2);
  if (!c.header.empty()) file.header = c.header;
  file.rows = c.rows;
  const std::string path = WriteNew(file.Text());
  ExpectEnding([&] { return ReadSigicomFile(path, DataKind::kWave, true); }, c.outcome, c.loads,
               c.samples);
}

// In NonNumberInRow500, "0,5 0,5,5" has its commas turned to points, and '0.5.5' fails to convert.
// A missing value loads as zero. NoHeaderKey is rejected as the wrong format, and a file with a
// header and no rows has no sample interval.
INSTANTIATE_TEST_SUITE_P(
    Files, SigicomMalformed,
    testing::Values(
        MalformedFile{"NoHeaderKey",
                      DataKind::kWave,
                      {"Exported by unknown"},
                      {"0 1"},
                      false,
                      2,
                      "wrong format chosen - please check"},
        MalformedFile{"BlankAndTrailingLines",
                      DataKind::kWave,
                      {},
                      {"", "0 1", "  ", "0.001 2", "", ""},
                      true,
                      2,
                      ""},
        MalformedFile{"MissingValueIsZero", DataKind::kWave, {}, {"0 1", "0.001"}, true, 2, ""},
        MalformedFile{"NonNumberInRow500",
                      DataKind::kWave,
                      {},
                      MakeRows(1000, [](int i) { return i == 500 ? "0,5 0,5,5" : "0 1"; }),
                      false,
                      499,
                      "'0.5.5' is not a valid floating point value"},
        MalformedFile{"NodeNumberNotANumber",
                      DataKind::kWave,
                      {"Node Number: two"},
                      {"0 1"},
                      false,
                      0,
                      "'two' is not a valid integer value"},
        MalformedFile{
            "HeaderOnly", DataKind::kWave, {}, {}, false, 0, kNoSampleIntervalInRowsMessage}),
    MalformedFileName);

}  // namespace
}  // namespace tembrix
