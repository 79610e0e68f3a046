/*
 * Tests the reader for Instantel text exports. Event exports hold waveform rows, and histogram
 * exports hold rows of peak values with frequencies under date lines. Each test builds an
 * InstantelExport, edits its header, captions or rows, and reads it through the fixture. It then
 * checks the global record: traces, group-two and extra channels, frequency arrays, sample times
 * and header fields. The caption count decides where columns go. A histogram read with firstFile
 * false is appended to the one before it. Malformed files go through ExpectEnding.
 */
#include "data/readers/instantel_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/data/text_reader_test_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::Each;
using testing::ElementsAre;

class InstantelReader : public TextReaderTest {
 protected:
  // Writes the export's text to a new file and reads it; firstFile false appends to the record
  // already loaded.
  ReadResult Load(const InstantelExport& file, DataKind kind, bool firstFile = true) {
    return ReadInstantelFile(WriteNew(file.Text()), kind, firstFile);
  }
};

// The expected TDateTime is the day number from EncodeDate plus the fraction of a day from
// EncodeTime.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

// Columns Tran, Vert and Long land in Y, Z and X. Tabs and spaces both separate values.
TEST_F(InstantelReader, LoadsEventRecordInTranVertLongOrder) {
  InstantelExport file = InstantelExport::Event();
  file.rows = {"0.1 0.2 0.3", "-0.4\t0.5 -0.6"};
  ASSERT_TRUE(Load(file, DataKind::kWave));

  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(0.1f, -0.4f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(0.2f, 0.5f));
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(0.3f, -0.6f));
  EXPECT_FLOAT_EQ(TimeIncrement, 0.9765625f);
  EXPECT_FLOAT_EQ(TimeDelay, -0.25f);
  EXPECT_EQ(HeaderDeviceSerialNo, "BE12345");
  EXPECT_EQ(HeaderDate, "15.06.2009");
  EXPECT_EQ(HeaderTime, "10:15:30");
  EXPECT_DOUBLE_EQ(XTrace.TimeCollect, At(2009, 6, 15, 10, 15, 30));
  ExpectPaddedXyz();
}

// Gives one caption line and where its columns should land. An empty group, or zero for aux or
// eighth, means that channel is not checked.
struct LayoutCase {
  const char* captions;
  int channels;
  std::vector<float> yzx;    // Y, Z, X of row 1
  std::vector<float> group;  // Y, Z, X of group 2, when filled
  float aux;                 // Aux, when filled
  float eighth;              // the eighth channel, when filled
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.captions; }
};

class InstantelLayout : public InstantelReader, public testing::WithParamInterface<LayoutCase> {};

// Row one holds nine values, more than any layout uses. With four captions, column 4 goes to Aux.
// With eight, group two takes columns 5 to 7 and the eighth channel takes column 8. Five captions
// or one fall back to three channels.
TEST_P(InstantelLayout, PlacesColumnsByChannelCount) {
  const LayoutCase& c = GetParam();
  InstantelExport file = InstantelExport::Event();
  file.captions = c.captions;
  file.rows = {"1 2 3 4 5 6 7 8 9", "1"};
  ASSERT_TRUE(Load(file, DataKind::kWave));

  EXPECT_EQ(NumberOfChannels, c.channels);
  ASSERT_EQ(NumberOfSamples, 2);
  EXPECT_EQ(YTrace.TraceDataSingle[1], c.yzx[0]);
  EXPECT_EQ(ZTrace.TraceDataSingle[1], c.yzx[1]);
  EXPECT_EQ(XTrace.TraceDataSingle[1], c.yzx[2]);
  // A short row is filled with zeros; the next line is a row of its own.
  EXPECT_EQ(YTrace.TraceDataSingle[2], 1.0f);
  EXPECT_EQ(XTrace.TraceDataSingle[2], 0.0f);
  if (!c.group.empty()) {
    EXPECT_EQ(YGroupTraces[2].TraceDataSingle[1], c.group[0]);
    EXPECT_EQ(ZGroupTraces[2].TraceDataSingle[1], c.group[1]);
    EXPECT_EQ(XGroupTraces[2].TraceDataSingle[1], c.group[2]);
    ExpectPadded(XGroupTraces[2].TraceDataSingle, "group 2 X");
  }
  if (c.aux != 0) {
    EXPECT_EQ(AuxTrace.TraceDataSingle[1], c.aux);
    ExpectPadded(AuxTrace.TraceDataSingle, "Aux");
  }
  if (c.eighth != 0) {
    EXPECT_EQ(Channel8Trace.TraceDataSingle[1], c.eighth);
    ExpectPadded(Channel8Trace.TraceDataSingle, "eighth");
  }
  ExpectPaddedXyz();
}

INSTANTIATE_TEST_SUITE_P(
    Captions, InstantelLayout,
    testing::Values(LayoutCase{"Tran Vert Long", 3, {1, 2, 3}, {}, 0, 0},
                    LayoutCase{"Tran Vert Long MicL", 4, {1, 2, 3}, {}, 4, 0},
                    LayoutCase{"T V L T2 V2 L2", 6, {1, 2, 3}, {4, 5, 6}, 0, 0},
                    LayoutCase{"T V L A T2 V2 L2 E", 8, {1, 2, 3}, {5, 6, 7}, 4, 8},
                    LayoutCase{"T V L A T2", 3, {1, 2, 3}, {}, 0, 0},
                    LayoutCase{"Tran", 3, {1, 2, 3}, {}, 0, 0}));

// Each date line sets the day for the time rows under it, and blank lines are skipped. A row is
// time, then Tran, Tran frequency, Vert, Vert frequency, Long, Long frequency, which go to Y, Z
// and X and their frequency arrays. The comma in 0,51 gives 51, not 0.51.
TEST_F(InstantelReader, LoadsHistogramRowsUnderTheirDateLines) {
  InstantelExport file = InstantelExport::Histogram();
  file.rows = {"June 15, 2009",           "10:15:00 0.51 12.5 0.33 20.0 0.27 8.0",
               "23:59:55 0,51 1 2 3 4 5", "",
               "June 16, 2009",           "00:00:00 1 2 3 4 5 6"};
  ASSERT_TRUE(Load(file, DataKind::kPeak));

  ASSERT_EQ(NumberOfSamples, 3);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_THAT(Rows(SampleTimes),
              ElementsAre(At(2009, 6, 15, 10, 15, 0), At(2009, 6, 15, 23, 59, 55),
                          At(2009, 6, 16, 0, 0, 0)));
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(0.51f, 51.0f, 1.0f));
  EXPECT_THAT(Rows(YFrequencyValues), ElementsAre(12.5f, 1.0f, 2.0f));
  EXPECT_THAT(Rows(ZTrace.TraceDataSingle), ElementsAre(0.33f, 2.0f, 3.0f));
  EXPECT_THAT(Rows(ZFrequencyValues), ElementsAre(20.0f, 3.0f, 4.0f));
  EXPECT_THAT(Rows(XTrace.TraceDataSingle), ElementsAre(0.27f, 4.0f, 5.0f));
  EXPECT_THAT(Rows(XFrequencyValues), ElementsAre(8.0f, 5.0f, 6.0f));
  EXPECT_EQ(HeaderDate, "15.06.2009");
  EXPECT_EQ(HeaderTime, "10:15:00");
  EXPECT_EQ(HeaderEndDate, "16.06.2009");
  EXPECT_EQ(HeaderEndTime, "08:00:00");
  // The span of the rows, 13 h 45 min, over two intervals, in milliseconds.
  EXPECT_NEAR(TimeIncrement, 24750000.0f, 1.0f);
  ExpectPaddedPeakData();
}

// After the six group-one values, the column under the bar is skipped, and values 7 to 12 fill Y,
// Z and X of group two with their frequencies.
TEST_F(InstantelReader, ReadsGroupTwoOfSixChannelHistograms) {
  InstantelExport file = InstantelExport::Histogram();
  file.captions = "Time Tran TF Vert VF Long LF | Tran2 TF2 Vert2 VF2 Long2 LF2 x";
  file.rows = {"10:15:00 1 2 3 4 5 6 skipped 7 8 9 10 11 12"};
  ASSERT_TRUE(Load(file, DataKind::kPeak));

  EXPECT_EQ(NumberOfChannels, 6);
  EXPECT_EQ(XTrace.TraceDataSingle[1], 5.0f);
  EXPECT_EQ(YGroupTraces[2].TraceDataSingle[1], 7.0f);
  EXPECT_EQ(YFrequencyValues2[1], 8.0f);
  EXPECT_EQ(ZGroupTraces[2].TraceDataSingle[1], 9.0f);
  EXPECT_EQ(ZFrequencyValues2[1], 10.0f);
  EXPECT_EQ(XGroupTraces[2].TraceDataSingle[1], 11.0f);
  EXPECT_EQ(XFrequencyValues2[1], 12.0f);
  // The row is dated 15 June 2009 even though no date line comes before it.
  EXPECT_DOUBLE_EQ(SampleTimes[1], At(2009, 6, 15, 10, 15, 0));
  ExpectPadded(XFrequencyValues2, "group 2 X frequencies");
  ExpectPaddedPeakData();
}

// The first file has three channels and the second has six. After appending, group two reads 0 for
// the first file's row, not the 99 left in the array. The increment is the 5 s between the rows,
// in milliseconds.
TEST_F(InstantelReader, AppendsHistogramsAndZeroesGroupTwoOfEarlierRows) {
  InstantelExport first = InstantelExport::Histogram();
  first.rows = {"10:15:00 1 1 1 1 1 1"};
  InstantelExport second = InstantelExport::Histogram();
  second.captions = "Time T TF V VF L LF | T2 TF2 V2 VF2 L2 LF2 x";
  second.rows = {"10:15:05 2 2 2 2 2 2 x 3 3 3 3 3 3"};
  YGroupTraces[2].TraceDataSingle = {0, 99, 99};  // left by an earlier load
  ASSERT_TRUE(Load(first, DataKind::kPeak));
  ASSERT_TRUE(Load(second, DataKind::kPeak, false));

  EXPECT_EQ(NumberOfChannels, 6);
  EXPECT_THAT(Rows(YTrace.TraceDataSingle), ElementsAre(1.0f, 2.0f));
  EXPECT_THAT(Rows(YGroupTraces[2].TraceDataSingle), ElementsAre(0.0f, 3.0f));
  EXPECT_NEAR(TimeIncrement, 5000.0f, 1e-3f);
  ExpectPaddedPeakData();
}

// Month names match in any case, and abbreviations such as APR are accepted. An unknown month or
// day-first order leaves HeaderDate empty, but the load still succeeds.
TEST_F(InstantelReader, ReadsEnglishMonthNames) {
  const std::vector<std::pair<std::string, std::string>> dates = {
      {"March 3, 2010", "03.03.2010"},  {"May 3, 2010", "03.05.2010"},
      {"august 1, 2011", "01.08.2011"}, {"APR 30, 2012", "30.04.2012"},
      {"July 4, 2013", "04.07.2013"},   {"January 31, 2014", "31.01.2014"},
      {"Brumaire 3, 2010", ""},         {"15 June 2009", ""}};
  for (const auto& [text, expected] : dates) {
    InstantelExport file = InstantelExport::Event();
    file.header[1] = InstantelKey("Event Date", text);
    ASSERT_TRUE(Load(file, DataKind::kWave));
    EXPECT_EQ(HeaderDate, expected) << text;
  }
}

// Notes A and B, from the start of the header, are dropped. G, which comes after the range line,
// is not taken.
TEST_F(InstantelReader, KeepsTheLastNoteLinesBeforeTheRangeLine) {
  InstantelExport file = InstantelExport::Event();
  file.header = {"\"A\"",
                 "\"B\"",
                 "\"C\"",
                 "\"D\"",
                 "\"E\"",
                 "\"F\"",
                 InstantelKey("Sample Rate", "512"),
                 InstantelKey("Geo Range", "254 mm/s"),
                 "\"G\""};
  ASSERT_TRUE(Load(file, DataKind::kWave));
  EXPECT_THAT(std::vector<std::string>(HeaderNotes.begin() + 1, HeaderNotes.end()),
              ElementsAre("C", "D", "E", "F", "F"));
}

// The German keys fill the client, location, company and observer fields, with trailing spaces and
// tabs trimmed. The Windows-1252 value comes out as the expected UTF-8 text.
TEST_F(InstantelReader, ReadsGermanHeaderKeysInTheirCodePage) {
  InstantelExport file = InstantelExport::Event();
  file.header.push_back(InstantelKey("Auftraggeber", "Stadtwerke") + "  ");
  file.header.push_back(InstantelKey("Messort",
                                     "Br\xFC"
                                     "cke 3"));  // Windows-1252
  file.header.push_back(InstantelKey("Messinstitut", "Institut Nord"));
  file.header.push_back(InstantelKey("Messingenieur", "K. Weber") + "\t");
  ASSERT_TRUE(Load(file, DataKind::kWave));
  EXPECT_EQ(HeaderClient, "Stadtwerke");
  EXPECT_EQ(HeaderLocation, "Brücke 3");
  EXPECT_EQ(HeaderCompany, "Institut Nord");
  EXPECT_EQ(HeaderObserver, "K. Weber");
}

class InstantelMalformed : public InstantelReader,
                           public testing::WithParamInterface<MalformedFile> {};

TEST_P(InstantelMalformed, EndsConsistently) {
  const MalformedFile& c = GetParam();
  InstantelExport file =
      c.kind == DataKind::kWave ? InstantelExport::Event() : InstantelExport::Histogram();
  // An empty header in the case keeps the default export header.
  if (!c.header.empty()) file.header = c.header;
  file.rows = c.rows;
  ExpectEnding([&] { return Load(file, c.kind); }, c.outcome, c.loads, c.samples);
}

// These cases cover the following: a header that is itself a data row, which gives the wrong
// format message; blank and whitespace lines, which are skipped; a non-number in row 500, which
// stops the read with the conversion message; a histogram with no date, and a row at hour 24,
// which fail when the date or time is encoded; and a pre-trigger length with no digits, which
// fails converting an empty text.
INSTANTIATE_TEST_SUITE_P(
    Files, InstantelMalformed,
    testing::Values(MalformedFile{"OnlyDataRows",
                                  DataKind::kWave,
                                  {"0.1 0.2 0.3"},
                                  {"0.1 0.2 0.3"},
                                  false,
                                  2,
                                  "wrong format chosen - please check"},
                    MalformedFile{"BlankAndTrailingLines",
                                  DataKind::kWave,
                                  {},
                                  {"", "1 2 3", " ", "4 5 6", ""},
                                  true,
                                  2,
                                  ""},
                    MalformedFile{
                        "NonNumberInRow500",
                        DataKind::kWave,
                        {},
                        MakeRows(1000, [](int i) { return i == 500 ? "1 x 3" : "1 2 3"; }),
                        false,
                        499,
                        "'x' is not a valid floating point value"},
                    MalformedFile{"HistogramWithoutAnyDate",
                                  DataKind::kPeak,
                                  {InstantelKey("Interval Size", "5 sec")},
                                  {"10:15:00 1 2 3 4 5 6"},
                                  false,
                                  0,
                                  "Invalid argument to date encode"},
                    MalformedFile{"HourTwentyFour",
                                  DataKind::kPeak,
                                  {},
                                  {"10:15:00 1 2 3 4 5 6", "24:00:00 1 2 3 4 5 6"},
                                  false,
                                  1,
                                  "Invalid argument to time encode"},
                    MalformedFile{"PreTriggerWithoutDigits",
                                  DataKind::kWave,
                                  {InstantelKey("Sample Rate", "1024"),
                                   InstantelKey("Pre-trigger Length", "n/a")},
                                  {"1 2 3"},
                                  false,
                                  0,
                                  "'' is not a valid floating point value"}),
    MalformedFileName);

// A date line with an unknown month leaves the day unchanged, so the row keeps the date it would
// have had without that line.
TEST_F(InstantelReader, DateLineWithUnknownMonthKeepsTheRowDate) {
  InstantelExport file = InstantelExport::Histogram();
  file.rows = {"Brumaire 16, 2009", "10:15:00 1 2 3 4 5 6"};
  ASSERT_TRUE(Load(file, DataKind::kPeak));
  EXPECT_DOUBLE_EQ(SampleTimes[1], At(2009, 6, 15, 10, 15, 0));
}

// An impossible start date or time still lets the record load, but HeaderDate and HeaderTime stay
// empty and TimeCollect stays zero. SetUp runs on each pass so that each key is tested on a fresh
// record.
TEST_F(InstantelReader, ImpossibleStartLeavesDateAndTimeEmpty) {
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"Event Date", "February 30, 2009"}, {"Event Time", "24:00:00"}}) {
    SetUp();
    InstantelExport file = InstantelExport::Event();
    file.header.push_back(InstantelKey(key, value));
    file.rows = {"1 2 3"};
    ASSERT_TRUE(Load(file, DataKind::kWave));
    EXPECT_EQ(HeaderDate, "") << value;
    EXPECT_EQ(HeaderTime, "") << value;
    EXPECT_EQ(XTrace.TimeCollect, 0.0) << value;
  }
}

}  // namespace
}  // namespace tembrix
