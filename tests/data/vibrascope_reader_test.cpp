/*
 * Tests the reader that fills the shared measurement from a VibraScope text export: each row's
 * third, fourth and fifth fields become the X, Y and Z samples, and the header's lines give the
 * notes, device name, start date and time. The fixture builds an export, writes it to a new file
 * and reads it. Each test then checks the globals the reader left behind, not a returned object. A
 * parameterized suite runs damaged files and checks how each read ends.
 */
#include "data/readers/vibrascope_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::Each;
using testing::ElementsAre;

class VibraScopeReader : public TextReaderTest {
 protected:
  // Wave data is read unless a test asks for peak data.
  ReadResult Load(const VibraScopeExport& file, DataKind kind = DataKind::kWave) {
    return ReadVibraScopeFile(WriteNew(file.Text()), kind);
  }
};

TEST_F(VibraScopeReader, LoadsRecordWithHeader) {
  VibraScopeExport file;
  file.rows = {"0.000,1,0.1,0.2,0.3", "0.002,2,-1.5,2.5,-3.5"};
  ASSERT_TRUE(Load(file));

  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_EQ(NumberOfChannels, 3);
  // The first row's values land at index 1, as the quoted-fields test shows by indexing `[1]`;
  // `Rows` gives the row samples alone.
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(0.1f, -1.5f));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(0.2f, 2.5f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(0.3f, -3.5f));
  EXPECT_FLOAT_EQ(TimeIncrement, 2.0f);
  EXPECT_EQ(HeaderNotes[1], "bridge pier 3");
  EXPECT_EQ(HeaderDeviceName, " VS-101");  // taken as it stands after the key
  EXPECT_EQ(HeaderDate, "05.03.2009");
  EXPECT_EQ(HeaderTime, "13:02:03");
  EXPECT_EQ(StartMonth, 3);
  EXPECT_EQ(StartDay, 5);
  // The start is a day count plus a day fraction, so 5 March 2009 13:02:03 is the sum of the two
  // encodings.
  EXPECT_DOUBLE_EQ(XTrace.TimeCollect, EncodeDate(2009, 3, 5) + EncodeTime(13, 2, 3, 0));
  ExpectPaddedXyz();
}

// A sixth field in the first row makes four channels. A later row without it leaves its aux sample
// at 0, as the second row shows.
TEST_F(VibraScopeReader, FirstRowWithSixthFieldAddsTheAuxChannel) {
  VibraScopeExport file;
  file.rows = {"0.000,1,0.1,0.2,0.3,0.4", "0.002,2,1,2,3"};
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(NumberOfChannels, 4);
  EXPECT_THAT(Rows(AuxTrace.TraceDataSingle), ElementsAre(0.4f, 0.0f));
  ExpectPadded(AuxTrace.TraceDataSingle, "Aux");
}

// The empty field between "0.5" and "0.6" is skipped, not read as Y. So Y gets 0.6 and Z gets 0.7.
TEST_F(VibraScopeReader, QuotesAndEmptyFieldsDoNotCount) {
  VibraScopeExport file;
  file.rows = {"\"0.000\",\"1\",\"0.5\",,\"0.6\",\"0.7\""};
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_EQ(XTrace.TraceDataSingle[1], 0.5f);
  EXPECT_EQ(YTrace.TraceDataSingle[1], 0.6f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], 0.7f);
}

// The dates come in as month/day/year and the times in 12 hours with AM or PM. Both are written as
// dd.mm.yyyy and 24-hour time: 12 PM stays 12, 12 AM becomes 00, and "09" as a year becomes 2009.
TEST_F(VibraScopeReader, WritesStartInDayMonthYearAndTwentyFourHours) {
  struct Case {
    std::string date, time, headerDate, headerTime;
  };
  const std::vector<Case> cases = {
      {"3/5/2009", "1:02:03 PM", "05.03.2009", "13:02:03"},
      {"12/25/09", "12:15:00 PM", "25.12.2009", "12:15:00"},
      {"03/05/2009", "9:05:07 AM", "05.03.2009", "09:05:07"},
      {"3/5/2009", "12:30:00 AM", "05.03.2009", "00:30:00"},
      {"3/5/2009", "1:02:3", "05.03.2009", "01:02:03"},
      {"13/01/2009", "23:59:59", "", ""},  // no month 13: no start at all
  };
  for (const Case& c : cases) {
    // Runs the fixture's setup again, so each case reads into a measurement that the previous case
    // has not filled.
    SetUp();
    VibraScopeExport file;
    file.header[3] = "#Date: " + c.date;
    file.header[4] = "#Time: " + c.time;
    file.rows = {"0,1,1,1,1"};
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(HeaderDate, c.headerDate) << c.date;
    EXPECT_EQ(HeaderTime, c.headerTime) << c.time;
  }
}

TEST_F(VibraScopeReader, ReadsTheSampleIntervalAsADecimalNumber) {
  VibraScopeExport file;
  file.header[2] = "#Sample Interval, msec 0.5";
  ASSERT_TRUE(Load(file));
  EXPECT_FLOAT_EQ(TimeIncrement, 0.5f);
}

// As peak data, each row's time is the start with its seconds dropped: 13:02:03 becomes 13:02:00
// for both rows. The frequency values stay 0.
TEST_F(VibraScopeReader, LoadedAsPeakDataRowsCarryTheStartMinute) {
  VibraScopeExport file;
  file.rows = {"0.000,1,0.1,0.2,0.3", "0.002,2,1,2,3"};
  ASSERT_TRUE(Load(file, DataKind::kPeak));
  const double start = EncodeDate(2009, 3, 5) + EncodeTime(13, 2, 0, 0);
  EXPECT_THAT(Rows(SampleTimes), ElementsAre(start, start));
  EXPECT_THAT(Rows(XFrequencyValues), Each(0.0f));
  EXPECT_FLOAT_EQ(TimeIncrement, 2.0f);
  ExpectPaddedPeakData();
}

class VibraScopeMalformed : public VibraScopeReader,
                            public testing::WithParamInterface<MalformedFile> {};

TEST_P(VibraScopeMalformed, EndsConsistently) {
  const MalformedFile& c = GetParam();
  VibraScopeExport file;
  // An empty case header keeps the builder's header lines.
  if (!c.header.empty()) file.header = c.header;
  file.rows = c.rows;
  ExpectEnding([&] { return Load(file); }, c.outcome, c.loads, c.samples);
}

// Each case gives the header, the rows, whether the read succeeds, a sample count and the expected
// message. A row of two fields reads its X as an empty string, hence "''".
INSTANTIATE_TEST_SUITE_P(
    Files, VibraScopeMalformed,
    testing::Values(MalformedFile{"NoHeaderKey",
                                  DataKind::kWave,
                                  {"#Recorder export"},
                                  {"0,1,1,1,1"},
                                  false,
                                  2,
                                  "wrong format chosen - please check"},
                    MalformedFile{"BlankAndTrailingLines",
                                  DataKind::kWave,
                                  {},
                                  {"", "0,1,1,1,1", " \t", "0,2,2,2,2", ""},
                                  true,
                                  2,
                                  ""},
                    MalformedFile{
                        "NonNumberInRow500",
                        DataKind::kWave,
                        {},
                        MakeRows(1000, [](int i) { return i == 500 ? "0,1,1,x,1" : "0,1,1,1,1"; }),
                        false,
                        499,
                        "'x' is not a valid floating point value"},
                    MalformedFile{"RowWithoutX",
                                  DataKind::kWave,
                                  {},
                                  {"0,1,1,1,1", "0,2"},
                                  false,
                                  1,
                                  "'' is not a valid floating point value"},
                    MalformedFile{"TimeFieldNotANumber",
                                  DataKind::kWave,
                                  {"#Time: 1:xx:03 PM"},
                                  {"0,1,1,1,1"},
                                  false,
                                  0,
                                  "'xx' is not a valid integer value"},
                    MalformedFile{"HeaderOnly", DataKind::kWave, {}, {}, true, 0, ""}),
    MalformedFileName);

}  // namespace
}  // namespace tembrix
