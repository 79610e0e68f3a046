/*
 * Tests writing and reading the text time-series format, whose record lives in global state: the
 * Header texts, TimeIncrement, TimeDelay, the X, Y, Z and Aux traces, SampleTimes and the sample
 * counts. SetSmallRecord fills a three-sample record whose written header SmallRecordHeader spells
 * out, so the write tests can compare whole files. Round trips write, clear what a load clears
 * with ResetForLoad, read, and write again. The malformed cases build a minimal header with
 * WriteFile and use ExpectConsistent to check that each read leaves a padded, zero-filled record,
 * whatever it reports or raises.
 */
#include "data/timeseries_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "data/vibration_funct.h"
#include "tests/data/scratch_directory.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

// Every line the writer emits ends in CR LF, the last one included, and the expected texts are
// built the same way.
constexpr const char* kCrLf = "\r\n";

class TimeSeriesFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetCurrentMeasurement();
    NumberOfChannels = 3;
  }

  // The dispatcher's reset before every load.
  static void ResetForLoad() {
    NumberOfChannels = 3;
    TimeDelay = 0.0f;
    // Only the header texts, notes, channel count and TimeDelay are cleared. Traces and
    // TimeIncrement keep their earlier values, so a read must overwrite them.
    for (std::string* text :
         {&HeaderDate, &HeaderTime, &HeaderClient, &HeaderLocation, &HeaderCompany, &HeaderObserver,
          &HeaderDeviceName, &HeaderDeviceSerialNo, &HeaderEndDate, &HeaderEndTime}) {
      text->clear();
    }
    for (std::string& note : HeaderNotes) note.clear();
  }

  static void SetSamples(MeasureSingle& trace, std::vector<float> samples) {
    // Element 0 is a filler, so the samples sit at 1 .. n as in the arrays the reader fills.
    samples.insert(samples.begin(), 0.0f);
    trace.TraceDataSingle = std::move(samples);
  }

  // The header lines of the small record, up to and including "data: ".
  static std::string SmallRecordHeader() {
    return std::string(" original filename: rec01.sg2") + kCrLf + "              date: 07.03.2024" +
           kCrLf + "              time: 12:30:45" + kCrLf + "            client: city" + kCrLf +
           "          location: bridge 2" + kCrLf + "           company: " + kCrLf +
           "          observer: A. Smith" + kCrLf + "       device_name: geophone" + kCrLf +
           "  device_serial_no: 4711" + kCrLf + "              note: first." + kCrLf +
           "              note: " + kCrLf + "              note: " + kCrLf +
           "              note: " + kCrLf + "              note: fifth" + kCrLf +
           "     timeincrement:    2.00000" + kCrLf + "         timedelay:   -0.50000" + kCrLf +
           " number of samples:          3" + kCrLf + "::" + kCrLf + "data: " + kCrLf;
  }

  static void SetSmallRecord() {
    HeaderDate = "07.03.2024";
    HeaderTime = "12:30:45";
    HeaderClient = "city";
    HeaderLocation = "bridge 2";
    HeaderObserver = "A. Smith";
    HeaderDeviceName = "geophone";
    HeaderDeviceSerialNo = "4711";
    // Notes 2 to 4 and the company stay empty, so empty header texts are written and read back
    // too.
    HeaderNotes[1] = "first.";
    HeaderNotes[5] = "fifth";
    TimeIncrement = 2.0f;
    TimeDelay = -0.5f;
    NumberOfSamples = 3;
    // 0.03125 and -0.0 test rounding to 4 decimals and the sign of zero in the written columns.
    SetSamples(XTrace, {1.5f, 0.03125f, 0.0f});
    SetSamples(YTrace, {-2.25f, -0.03125f, 1234.5f});
    SetSamples(ZTrace, {0.0625f, 10.0f, -0.0f});
    SetSamples(AuxTrace, {9.0f, -9.0f, 0.5f});
  }

  ScratchDirectory scratch_;
  MessageRecorder messages_;
};

TEST_F(TimeSeriesFileTest, WritesTheLayoutByteForByte) {
  SetSmallRecord();
  const std::string file = scratch_.File("rec01.sg2.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(file, {.originalFileName = "rec01.sg2"}));
  // Each value takes 15 places with 4 decimals: 0.03125 prints as 0.0313 and -0.0 as 0.0000. With
  // 3 channels the Aux trace is not written.
  const std::string expected = SmallRecordHeader() + "channels 1-3: " + kCrLf +
                               "              X              Y              Z" + kCrLf +
                               "         1.5000        -2.2500         0.0625" + kCrLf +
                               "         0.0313        -0.0313        10.0000" + kCrLf +
                               "         0.0000      1234.5000         0.0000" + kCrLf;
  EXPECT_EQ(ScratchDirectory::Read(file), expected);
}

TEST_F(TimeSeriesFileTest, WritesTheAuxColumnAfterThePeakDataDateAndTime) {
  SetSmallRecord();
  NumberOfChannels = 4;
  const TDateTime day = EncodeDate(2024, 3, 7);
  // SampleTimes[0] is unused, like element 0 of a trace. The last time falls on the next day, so
  // the date column must show 08.03.2024.
  SampleTimes = {0.0, day + EncodeTime(12, 0, 0, 0), day + EncodeTime(12, 0, 1, 0),
                 day + 1 + EncodeTime(0, 0, 0, 0)};
  const std::string file = scratch_.File("peak.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(file, {.originalFileName = "rec01.sg2", .peakData = true}));
  // With peakData, each row carries the date and time of its SampleTimes entry between Z and Aux,
  // each after two blanks.
  const std::string expected =
      SmallRecordHeader() + "channels 1-4: " + kCrLf +
      "              X              Y              Z            Aux" + kCrLf +
      "         1.5000        -2.2500         0.0625  07.03.2024  12:00:00         9.0000" + kCrLf +
      "         0.0313        -0.0313        10.0000  07.03.2024  12:00:01        -9.0000" + kCrLf +
      "         0.0000      1234.5000         0.0000  08.03.2024  00:00:00         0.5000" + kCrLf;
  EXPECT_EQ(ScratchDirectory::Read(file), expected);
}

TEST_F(TimeSeriesFileTest, LabelsTheChannelsByGroupAndCount) {
  struct Case {
    int channels;
    bool groupShown;
    std::string label;
    std::string captions;
  };
  for (const Case& c : {
           // Without the group shown, the channel count only decides whether Aux and the label 1-4
           // appear.
           Case{3, false, "channels 1-3: ", "              X              Y              Z"},
           Case{6, false, "channels 1-3: ", "              X              Y              Z"},
           Case{4, false,
                "channels 1-4: ", "              X              Y              Z            Aux"},
           Case{6, true, "channels 3-6: ", "             X2             Y2             Z2"},
           Case{8, true,
                "channels 4-8: ", "             X2             Y2             Z2           Aux2"},
           Case{24, true, "channels 4-8: ", "             X2             Y2             Z2"},
       }) {
    SetSmallRecord();
    NumberOfChannels = c.channels;
    // No rows are written, so the file ends with the label and caption lines under test.
    NumberOfSamples = 0;
    const std::string file = scratch_.File("labels.wav");
    ASSERT_TRUE(WriteTimeSeriesFile(file, {.channelGroupShown = c.groupShown}));
    const std::string text = ScratchDirectory::Read(file);
    EXPECT_TRUE(text.ends_with(c.label + kCrLf + c.captions + kCrLf))
        << c.channels << " channels:\n"
        << text;
  }
}

TEST_F(TimeSeriesFileTest, RoundTripKeepsTheAuxColumnAndTheHeaderTexts) {
  SetSmallRecord();
  NumberOfChannels = 4;
  const std::string first = scratch_.File("first.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(first, {.originalFileName = "rec01.sg2"}));

  ResetForLoad();
  // Four channels include Aux, and three samples pad to 4, so each trace holds 5 elements with a
  // zero at the end.
  ASSERT_TRUE(ReadTimeSeriesFile(first, false));
  EXPECT_EQ(NumberOfChannels, 4);
  EXPECT_EQ(NumberOfSamples, 3);
  EXPECT_EQ(PaddedLength, 4);
  EXPECT_EQ(AuxTrace.TraceDataSingle, (std::vector<float>{0.0f, 9.0f, -9.0f, 0.5f, 0.0f}));
  // -0.03125 comes back as -0.0313, the value as written, which is why the second write matches
  // the first byte for byte.
  EXPECT_EQ(YTrace.TraceDataSingle, (std::vector<float>{0.0f, -2.25f, -0.0313f, 1234.5f, 0.0f}));
  EXPECT_EQ(TimeIncrement, 2.0f);
  EXPECT_EQ(TimeDelay, -0.5f);
  EXPECT_EQ(HeaderTime, "12:30:45");
  EXPECT_EQ(HeaderNotes[1], "first.");
  EXPECT_EQ(HeaderCompany, "");
  const TDateTime start = EncodeDate(2024, 3, 7) + EncodeTime(12, 30, 45, 0);
  // The traces' start time is built from the header date and time.
  EXPECT_EQ(XTrace.TimeCollect, start);
  EXPECT_EQ(ZTrace.NoOfSamples, 3);

  EXPECT_TRUE(messages_.Entries().empty());
  const std::string second = scratch_.File("second.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(second, {.originalFileName = "rec01.sg2"}));
  EXPECT_EQ(ScratchDirectory::Read(second), ScratchDirectory::Read(first));
}

TEST_F(TimeSeriesFileTest, RoundTripOfAGroupWithAuxAndOfPeakDataRows) {
  SetSmallRecord();
  NumberOfChannels = 8;
  const TDateTime day = EncodeDate(2024, 3, 7);
  SampleTimes = {0.0, day + EncodeTime(12, 0, 0, 0), day + EncodeTime(12, 0, 1, 0),
                 day + EncodeTime(12, 0, 2, 0)};
  const std::vector<double> times = SampleTimes;
  const std::string file = scratch_.File("group.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(file, {.channelGroupShown = true, .peakData = true}));

  ResetForLoad();
  // SampleTimes is emptied so that the read must size it itself, to PaddedLength + 1 entries with
  // a zero past the rows.
  SampleTimes.clear();
  ASSERT_TRUE(ReadTimeSeriesFile(file, true));
  EXPECT_EQ(NumberOfChannels, 4);  // the file holds one group and its Aux channel
  EXPECT_EQ(AuxTrace.TraceDataSingle[3], 0.5f);
  ASSERT_EQ(SampleTimes.size(), 5u);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(SampleTimes[i], times[i], 1e-9) << i;  // 0.1 ms
  EXPECT_EQ(SampleTimes[4], 0.0);
}

TEST_F(TimeSeriesFileTest, ReadingPadsTheRecordWithZeros) {
  NumberOfSamples = 1000;
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    trace->TraceDataSingle.assign(1001, 1.25f);
  }
  const std::string file = scratch_.File("long.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(file, {}));
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    // These longer arrays must shrink to PaddedLength + 1, and none of the 7s may survive past the
    // rows.
    trace->TraceDataSingle.assign(3000, 7.0f);  // a longer earlier record
  }
  ResetForLoad();
  ASSERT_TRUE(ReadTimeSeriesFile(file, false));
  // 1000 samples round up to the next power of two, which is 1024.
  EXPECT_EQ(PaddedLength, 1024);
  for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    const auto& samples = trace->TraceDataSingle;
    ASSERT_EQ(samples.size(), 1025u);
    EXPECT_EQ(samples[1000], 1.25f);
    EXPECT_TRUE(std::all_of(samples.begin() + 1001, samples.end(), [](float v) { return v == 0; }));
  }
}

class MalformedTimeSeriesFileTest : public TimeSeriesFileTest {
 protected:
  // A 3-channel file whose line 17 holds `sampleCount`, followed by `rows`.
  std::string WriteFile(const std::string& sampleCount, const std::string& rows) {
    std::string text;
    for (int line = 1; line <= 14; ++line) text += std::string("x: ") + kCrLf;
    text += std::string("timeincrement:  1.0") + kCrLf + "timedelay: 0" + kCrLf +
            "number of samples: " + sampleCount + kCrLf + "::" + kCrLf + "data: " + kCrLf +
            "channels 1-3: " + kCrLf + "X Y Z" + kCrLf + rows;
    return scratch_.Write("bad.wav", text);
  }

  // The record is consistent: padded, with zeros past the samples.
  static void ExpectConsistent(int samples) {
    EXPECT_EQ(NumberOfSamples, samples);
    // PaddedLength is the next power of two of the count but never below 2: 0 and 1 samples give
    // 2, and 3 give 4.
    EXPECT_EQ(PaddedLength, std::max(2, static_cast<int>(std::bit_ceil(unsigned(samples)))));
    for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      const auto& values = trace->TraceDataSingle;
      ASSERT_EQ(values.size(), static_cast<size_t>(PaddedLength) + 1);
      EXPECT_TRUE(
          std::all_of(values.begin() + samples + 1, values.end(), [](float v) { return v == 0; }));
      EXPECT_EQ(trace->NoOfSamples, samples);
    }
  }
};

TEST_F(MalformedTimeSeriesFileTest, ACountTheRowsDoNotMatchIsReportedAndTheRowsAreKept) {
  struct Case {
    std::string count;
    std::string rows;
    int samples;
    std::string message;
  };
  const std::string rows = std::string("1 2 3") + kCrLf + "4 5 6" + kCrLf;
  for (const Case& c : {
           // A negative count is read as 0 and reported, so no rows are kept. A count above the
           // rows keeps the rows there are and reports the shortfall, and blank lines at the end
           // are not counted as rows.
           Case{"-4", rows, 0, "negative number of samples -4 read as 0"},
           Case{"2000000000", rows, 2, "only 2 of 2000000000 samples"},
           Case{"5", rows + kCrLf + " \t" + kCrLf, 2, "only 2 of 5 samples"},
           Case{"   1", rows, 1, ""},  // more rows than the count: the rest is not read
       }) {
    // Arrays of 99 eights make any element that the read neither clears nor overwrites show up in
    // ExpectConsistent.
    for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->TraceDataSingle.assign(99, 8);
    messages_.Clear();
    const std::string file = WriteFile(c.count, c.rows);
    const ReadResult result = ReadTimeSeriesFile(file, false);
    EXPECT_TRUE(result.loaded);
    ExpectConsistent(c.samples);
    const std::vector<LoadError>& errors = result.report.Errors();
    if (c.message.empty()) {
      EXPECT_TRUE(errors.empty()) << c.count;
    } else {
      ASSERT_EQ(errors.size(), 1u) << c.count;
      EXPECT_EQ(errors[0].text, c.message);
      EXPECT_EQ(errors[0].file, file);
      EXPECT_EQ(errors[0].problem, LoadProblem::kDamaged);
    }
    if (c.samples >= 2) {
      EXPECT_EQ(ZTrace.TraceDataSingle[2], 6.0f) << c.count;
    }
  }
}

TEST_F(MalformedTimeSeriesFileTest, RowsThatAreNoNumbersBecomeZeroAndAreReported) {
  const std::string file = WriteFile(
      "4", std::string("1 2 3") + kCrLf + "4 abc 6" + kCrLf + "7 8" + kCrLf + "10 11 12.5" + kCrLf);
  const ReadResult result = ReadTimeSeriesFile(file, false);
  EXPECT_TRUE(result.loaded);
  ExpectConsistent(4);
  EXPECT_EQ(XTrace.TraceDataSingle, (std::vector<float>{0, 1, 0, 0, 10}));
  EXPECT_EQ(ZTrace.TraceDataSingle, (std::vector<float>{0, 3, 0, 0, 12.5f}));
  // Both bad rows are gathered into one error that counts them and names the first line, and the
  // box text adds the file on a line of its own.
  ASSERT_EQ(result.report.Errors().size(), 1u);
  EXPECT_EQ(LoadErrorBoxText(result.report.Errors()[0]),
            "2 data rows are no numbers and were set to 0, the first in line 23\n" + file);
}

TEST_F(MalformedTimeSeriesFileTest, AHeaderNumberThatIsNoNumberRaisesWithAnEmptyRecord) {
  std::string text = ScratchDirectory::Read(WriteFile("3", std::string("1 2 3") + kCrLf));
  text.replace(text.find(" 1.0"), 4, " 1,5");
  const std::string file = scratch_.Write("comma.wav", text);
  // A count from before is set so that ExpectConsistent can show the failed read still empties the
  // record.
  NumberOfSamples = 50;
  try {
    ReadTimeSeriesFile(file, false);
    FAIL() << "no conversion error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");
    // The error carries its file and its line, each after a line break.
    EXPECT_EQ(ConvertErrorSource(error), "\n" + file + "\nline 15");
  }
  ExpectConsistent(0);
}

TEST_F(MalformedTimeSeriesFileTest, AFileEndingInItsHeaderLeavesAnEmptyRecord) {
  SetSmallRecord();
  const std::string file = scratch_.Write("short.wav", std::string("a: b") + kCrLf + "date: x");
  const ReadResult result = ReadTimeSeriesFile(file, false);
  // Unlike a missing file, a file that ends within its header empties the record filled above and
  // is not loaded.
  EXPECT_FALSE(result.loaded);
  ASSERT_EQ(result.report.Errors().size(), 1u);
  EXPECT_EQ(result.report.Errors()[0].text, "file ends within its header");
  ExpectConsistent(0);
}

TEST_F(MalformedTimeSeriesFileTest, AMissingFileIsReportedAndChangesNothing) {
  SetSmallRecord();
  const std::string file = scratch_.File("missing.wav");
  const ReadResult result = ReadTimeSeriesFile(file, false);
  EXPECT_FALSE(result.loaded);
  ASSERT_EQ(result.report.Errors().size(), 1u);
  EXPECT_EQ(result.report.Errors()[0].text, "error during assigning file " + file);
  // The record from SetSmallRecord survives, because a file that cannot be opened changes nothing.
  EXPECT_EQ(XTrace.TraceDataSingle[1], 1.5f);
}

TEST_F(MalformedTimeSeriesFileTest, AFileThatCannotBeWrittenIsNotSavedAndLeavesTheBoxToItsCaller) {
  SetSmallRecord();
  const std::string file = scratch_.File("no/such/folder/rec.wav");
  EXPECT_FALSE(WriteTimeSeriesFile(file, {}));
  EXPECT_TRUE(messages_.Entries().empty());
}

TEST(LabelledLine, WritesLineBreaksOfAHeaderTextAsBlanks) {
  // The label is right-aligned to 20 characters and CR and LF each become one blank, so CR LF
  // gives two.
  EXPECT_EQ(LabelledLine("note: ", "two\r\nlines"), "              note: two  lines");
}

}  // namespace
}  // namespace tembrix
