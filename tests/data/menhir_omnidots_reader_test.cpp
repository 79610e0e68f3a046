/*
 * Tests the CSV readers for the kMenhir and kOmnidots dialects, for both wave files and peak
 * files. Each test fills a CsvExport fixture with rows, writes its text to a new file and loads it
 * through ReadCsvWaveFile or ReadCsvPeakFile. It then checks the shared measurement state: traces,
 * frequency arrays, sample times, headers and TimeIncrement. That state outlives a load, so loops
 * call SetUp again before each case. A peak load with firstFile false adds to the record the
 * previous load left.
 */
#include "data/readers/menhir_omnidots_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/load_dispatcher.h"
#include "data/readers/text_load.h"
#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::ElementsAre;

// Fixture helpers that render a CsvExport to text, write it to a fresh file and hand that path to
// the reader for the given dialect.
class CsvReader : public TextReaderTest {
 protected:
  ReadResult LoadWave(const CsvExport& file, CsvDialect dialect) {
    return ReadCsvWaveFile(WriteNew(file.Text()), dialect);
  }
  // firstFile is true by default; false appends to the record already loaded, which is how two
  // peak files are joined below.
  ReadResult LoadPeak(const CsvExport& file, CsvDialect dialect, bool firstFile = true) {
    return ReadCsvPeakFile(WriteNew(file.Text()), firstFile, dialect);
  }
};

// Builds the expected TDateTime as the encoded date plus the encoded time of day, with zero
// milliseconds.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

TEST_F(CsvReader, LoadsMenhirWaveWithDecimalCommas) {
  CsvExport file = CsvExport::MenhirWave();
  // Semicolons separate the fields and commas are decimal points; "1e-3" checks that exponents are
  // still read in this dialect.
  file.rows = {"04.05.2023;10:20:30,000;1,5;2,5;3,5", "04.05.2023;10:20:30,002;-1;0;1e-3"};
  ASSERT_TRUE(LoadWave(file, CsvDialect::kMenhir));

  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.5f, -1.0f));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(2.5f, 0.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(3.5f, 0.001f));
  // The two time stamps are 30,000 s and 30,002 s, so the interval is 0.002 s, reported as 2 ms.
  EXPECT_FLOAT_EQ(TimeIncrement, 2.0f);
  // The header date and time come from the first row, and the fractional seconds are dropped.
  EXPECT_EQ(HeaderDate, "04.05.2023");
  EXPECT_EQ(HeaderTime, "10:20:30");
  // TimeCollect is the full date-time of the first row.
  EXPECT_DOUBLE_EQ(XTrace.TimeCollect, At(2023, 5, 4, 10, 20, 30));
  EXPECT_EQ(YTrace.NoOfSamples, 2);
  ExpectPaddedXyz();
}

TEST_F(CsvReader, LoadsOmnidotsWaveWithIsoTimeStamps) {
  CsvExport file = CsvExport::OmnidotsWave();
  // The two stamps straddle the full hour: 10:59:59.999 to 11:00:00.000 is 1 ms, so the parse must
  // carry across minutes and hours.
  file.rows = {"\"2023-05-04T10:59:59.999Z\",1.0,2.0,3.0",
               "\"2023-05-04T11:00:00.000Z\",4.0,5.0,6.0"};
  ASSERT_TRUE(LoadWave(file, CsvDialect::kOmnidots));

  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.0f, 4.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(3.0f, 6.0f));
  EXPECT_FLOAT_EQ(TimeIncrement, 1.0f);
  // The ISO date is rewritten in the day.month.year form the Menhir rows use.
  EXPECT_EQ(HeaderDate, "04.05.2023");
  EXPECT_EQ(HeaderTime, "10:59:59");
}

TEST_F(CsvReader, WaveIntervalComesFromFullDateTimes) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float interval;
  };
  // OverMidnight runs from 23:59:59.9995 to 00:00:00.0000 on the next day, which is 0.0005 s or
  // 0.5 ms; a time of day taken alone would give a negative difference.
  const std::vector<Case> cases = {
      {"OverMidnight", {"04.05.2023;23:59:59,9995;1;1;1", "05.05.2023;00:00:00,0000;1;1;1"}, 0.5f},
      // A clock that ticks coarser than the samples: the mean interval of the record.
      {"StandingClock",
       {"04.05.2023;10:00:00;1;1;1", "04.05.2023;10:00:00;1;1;1", "04.05.2023;10:00:01;1;1;1"},
       500.0f},
  };
  for (const Case& c : cases) {
    // SetUp resets the measurement before each case. The preset 7 ms then shows whether a load
    // left a stale increment in place.
    SetUp();
    TimeIncrement = 7.0f;
    CsvExport file = CsvExport::MenhirWave();
    file.rows = c.rows;
    ASSERT_TRUE(LoadWave(file, CsvDialect::kMenhir));
    EXPECT_FLOAT_EQ(TimeIncrement, c.interval) << c.name;
  }
}

TEST_F(CsvReader, LoadsMenhirPeakRowsWithFrequenciesInColumnsThirteenOn) {
  CsvExport file = CsvExport::MenhirPeak();
  // Fields 3 to 5 are the X, Y and Z peaks, fields 6 to 12 are text the reader skips, and fields
  // 13 to 15 are the X, Y and Z frequencies.
  file.rows = {"04.05.2023;10:20:30;0,5;1,0;1,5;a;b;c;d;e;f;g;12,5;20;8",
               "04.05.2023;10:25:30;0,6;1,1;1,6;a;b;c;d;e;f;g;13;21;9"};
  ASSERT_TRUE(LoadPeak(file, CsvDialect::kMenhir));

  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(0.5f, 0.6f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(1.5f, 1.6f));
  EXPECT_THAT(Rows(XFrequencyValues), ElementsAre(12.5f, 13.0f));
  EXPECT_THAT(Rows(ZFrequencyValues), ElementsAre(8.0f, 9.0f));
  EXPECT_THAT(Rows(SampleTimes),
              ElementsAre(At(2023, 5, 4, 10, 20, 30), At(2023, 5, 4, 10, 25, 30)));
  // The end date and time come from the last row.
  EXPECT_EQ(HeaderEndDate, "04.05.2023");
  EXPECT_EQ(HeaderEndTime, "10:25:30");
  // The rows are five minutes apart, which is 300 s or 300000 ms. The float result is compared
  // with a tolerance.
  EXPECT_NEAR(TimeIncrement, 300000.0f, 1e-2f);
  ExpectPaddedPeakData();
}

TEST_F(CsvReader, OmnidotsPeakRowsKeepColumnsAcrossEmptyFields) {
  CsvExport file = CsvExport::OmnidotsPeak();
  // The fourth field is empty: Y reads as 0, and the frequencies after it keep their columns
  // rather than shifting left.
  file.rows = {"\"2023-05-04\",\"10:20:30\",\"0.5\",,\"1.5\",\"12.5\",\"20.0\",\"8.0\""};
  ASSERT_TRUE(LoadPeak(file, CsvDialect::kOmnidots));

  ASSERT_EQ(NumberOfSamples, 1);
  // Index 1 holds the first row, as NumberOfSamples 1 together with these checks shows.
  EXPECT_EQ(XTrace.TraceDataSingle[1], 0.5f);
  EXPECT_EQ(YTrace.TraceDataSingle[1], 0.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], 1.5f);
  EXPECT_EQ(XFrequencyValues[1], 12.5f);
  EXPECT_EQ(YFrequencyValues[1], 20.0f);
  EXPECT_EQ(ZFrequencyValues[1], 8.0f);
  EXPECT_DOUBLE_EQ(SampleTimes[1], At(2023, 5, 4, 10, 20, 30));
}

TEST_F(CsvReader, OmnidotsPeakFileWithoutDatumLineHasNoRows) {
  CsvExport file = CsvExport::OmnidotsPeak();
  // Dropping the last header line leaves the file without its datum line. The load still succeeds
  // but takes none of the rows.
  file.header.pop_back();
  file.rows = {"\"2023-05-04\",\"10:20:30\",\"0.5\",\"1\",\"1.5\",\"12.5\",\"20.0\",\"8.0\""};
  ASSERT_TRUE(LoadPeak(file, CsvDialect::kOmnidots));
  EXPECT_EQ(NumberOfSamples, 0);
  ExpectPaddedPeakData();
}

TEST_F(CsvReader, JoinsPeakFilesFromFirstRowToLastRow) {
  CsvExport first = CsvExport::OmnidotsPeak();
  first.rows = {"\"2023-05-04\",\"23:50:00\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\""};
  CsvExport second = CsvExport::OmnidotsPeak();
  second.rows = {"\"2023-05-05\",\"00:00:00\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\"",
                 "\"2023-05-05\",\"00:10:00\",\"3\",\"3\",\"3\",\"3\",\"3\",\"3\""};
  // Start headers come from the first file; end headers and the 10-minute interval (600000 ms)
  // come from the second file's rows.
  ASSERT_TRUE(LoadPeak(first, CsvDialect::kOmnidots));
  ASSERT_TRUE(LoadPeak(second, CsvDialect::kOmnidots, false));

  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(HeaderDate, "04.05.2023");
  EXPECT_EQ(HeaderTime, "23:50:00");
  EXPECT_EQ(HeaderEndDate, "05.05.2023");
  EXPECT_EQ(HeaderEndTime, "00:10:00");
  EXPECT_NEAR(TimeIncrement, 600000.0f, 1e-2f);
  ExpectPaddedPeakData();
}

TEST_F(CsvReader, SortingMovesPeakFrequenciesWithTheirComponents) {
  CsvExport file = CsvExport::MenhirPeak();
  file.rows = {"04.05.2023;10:20:30;1;2;3;a;b;c;d;e;f;g;10;20;30"};
  ASSERT_TRUE(LoadPeak(file, CsvDialect::kMenhir));
  // kSortingZyx swaps X and Z. Each frequency must move with its peak value, so X now holds 3 with
  // 30 and Z holds 1 with 10.
  SortMeasurementComponents(kSortingZyx, DataKind::kPeak);
  EXPECT_EQ(XTrace.TraceDataSingle[1], 3.0f);
  EXPECT_EQ(XFrequencyValues[1], 30.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], 1.0f);
  EXPECT_EQ(ZFrequencyValues[1], 10.0f);
}

// Seconds no int can hold reach the time encoding only after a range check: the row fails with
// the error of an impossible time of day, and the rows before it stay.
TEST_F(CsvReader, SecondsOutsideIntRangeAreAConversionError) {
  // One reader under test: its dialect, whether it is a peak reader, and a function that builds a
  // valid row around a given seconds text.
  struct Reader {
    const char* name;
    CsvExport file;
    CsvDialect dialect;
    bool peak;
    std::string (*row)(const std::string& seconds);
  };
  const Reader readers[] = {
      {"MenhirWave", CsvExport::MenhirWave(), CsvDialect::kMenhir, false,
       [](const std::string& s) { return "04.05.2023;10:20:" + s + ";1;1;1"; }},
      {"OmnidotsWave", CsvExport::OmnidotsWave(), CsvDialect::kOmnidots, false,
       [](const std::string& s) { return "\"2023-05-04T10:20:" + s + "Z\",1,1,1"; }},
      {"MenhirPeak", CsvExport::MenhirPeak(), CsvDialect::kMenhir, true,
       [](const std::string& s) { return "04.05.2023;10:20:" + s + ";1;1;1;a;b;c;d;e;f;g;1;1;1"; }},
      {"OmnidotsPeak", CsvExport::OmnidotsPeak(), CsvDialect::kOmnidots, true,
       [](const std::string& s) {
         return "\"2023-05-04\",\"10:20:" + s + "\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\"";
       }},
  };
  for (const Reader& reader : readers) {
    for (const std::string seconds :
         {"99999999999", "1e38", "-1e38", "2147483648", "-2147483649", "1e308"}) {
      SCOPED_TRACE(std::string(reader.name) + " " + seconds);
      SetUp();
      CsvExport file = reader.file;
      // A valid row comes first, so the failing second row must leave exactly one sample behind.
      file.rows = {reader.row("30"), reader.row(seconds)};
      bool loaded = false;
      EXPECT_EQ(Outcome(
                    [&] {
                      return reader.peak ? LoadPeak(file, reader.dialect)
                                         : LoadWave(file, reader.dialect);
                    },
                    loaded),
                "Invalid argument to time encode");
      EXPECT_EQ(NumberOfSamples, 1);
    }
  }
}

// One malformed wave file: the rows, the samples the load must keep and the conversion error it
// must raise.
struct MalformedCase {
  const char* name;
  CsvDialect dialect;
  std::vector<std::string> rows;
  int samples;
  const char* outcome;  // the conversion error raised, or ""
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class CsvWaveMalformed : public CsvReader, public testing::WithParamInterface<MalformedCase> {};

TEST_P(CsvWaveMalformed, EndsConsistently) {
  const MalformedCase& c = GetParam();
  CsvExport file =
      c.dialect == CsvDialect::kMenhir ? CsvExport::MenhirWave() : CsvExport::OmnidotsWave();
  file.rows = c.rows;
  // An empty outcome text means the load is expected to succeed, so its first character decides
  // the flag.
  ExpectEnding([&] { return LoadWave(file, c.dialect); }, c.outcome, c.outcome[0] == '\0',
               c.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvWaveMalformed,
    testing::Values(
        MalformedCase{"BlankAndTrailingLines",
                      CsvDialect::kMenhir,
                      {"", "04.05.2023;10:00:00;1;1;1", " ", "04.05.2023;10:00:01;1;1;1", ""},
                      2,
                      ""},
        MalformedCase{"NonNumberInRow500", CsvDialect::kMenhir,
                      MakeRows(1000,
                               [](int i) {
                                 // Only row 500 has a value with two decimal points; the load
                                 // stops there and keeps the 499 samples ahead of it.
                                 return i == 500 ? "04.05.2023;10:00:00;1;1.1.1;1"
                                                 : "04.05.2023;10:00:00;1;1;1";
                               }),
                      499, "'1.1.1' is not a valid floating point value"},
        MalformedCase{"MissingValue",
                      CsvDialect::kMenhir,
                      {"04.05.2023;10:00:00;1;1"},
                      0,
                      "'' is not a valid floating point value"},
        MalformedCase{"ImpossibleRowDate",
                      CsvDialect::kMenhir,
                      {"30.06.2023;10:00:00;1;1;1", "31.06.2023;10:00:00;1;1;1"},
                      1,
                      "Invalid argument to date encode"},
        MalformedCase{"ImpossibleTimesPastTheSecondRow",
                      CsvDialect::kMenhir,
                      {"04.05.2023;10:00:00;1;1;1", "04.05.2023;10:00:01;1;1;1",
                       "04.05.2023;10:00:02;1;1;1", "04.05.2023;10:00:60;1;1;1"},
                      3,
                      "Invalid argument to time encode"},
        MalformedCase{"OmnidotsDateOutOfPlace",
                      CsvDialect::kOmnidots,
                      {"\"2023-5-4T10:00:00Z\",1,1,1"},
                      0,
                      "'5-' is not a valid integer value"},
        // Without rows there is no interval, which an earlier load would lend.
        MalformedCase{
            "CaptionsOnly", CsvDialect::kOmnidots, {}, 0, kNoSampleIntervalInRowsMessage}),
    [](const testing::TestParamInfo<MalformedCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tembrix
