#include "data/readers/segy_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/data/binary_load_support.h"
#include "tests/fixtures/byte_writer.h"
#include "tests/fixtures/segy_builder.h"

namespace tembrix {
namespace {

class SegyReader : public BinaryLoadTest {
 protected:
  void SetUp() override {
    BinaryLoadTest::SetUp();
    SelectSegyFormat();
  }

  // Choosing "sgy" in the main window takes files as big-endian.
  static void SelectSegyFormat() { SelectByteOrder(DataKind::kWave, kSegyItem); }

  LoadOutcome LoadSegy(const SegyFileSpec& file) {
    return Load(SegyBytes(file), OptionsForFormat(kSegyItem));
  }

  // Three traces of 1000 16-bit samples at 500 microseconds; sample i of trace t is
  // (-1)^i * (10 t + i).
  static SegyFileSpec StandardFile(bool bigEndian) {
    SegyFileSpec file;
    file.bigEndian = bigEndian;
    for (int t = 1; t <= 3; ++t) {
      SegyTraceSpec trace;
      for (int i = 1; i <= 1000; ++i) trace.samples.push_back((i % 2 ? -1 : 1) * (10.0 * t + i));
      file.traces.push_back(trace);
    }
    return file;
  }
};

TEST_F(SegyReader, LoadsAStandardBigEndianFileAtTheFirstAttempt) {
  const LoadOutcome outcome = LoadSegy(StandardFile(true));
  EXPECT_TRUE(outcome.loaded);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(SwapBytes);
  EXPECT_FLOAT_EQ(TimeIncrement, 0.5f);
  EXPECT_EQ(NumberOfSamples, 1000);
  EXPECT_EQ(PaddedLength, 1024);
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{-11, 12, -13}));
  EXPECT_EQ(ZTrace.TraceDataSingle[1000], 1030.0f);
  EXPECT_EQ(HeaderDate, "01.02.2010");
  EXPECT_EQ(HeaderTime, "07:05:09");
  EXPECT_EQ(XTrace.TimeCollect, EncodeDate(2010, 2, 1) + EncodeTime(7, 5, 9, 0));
  EXPECT_EQ(ZTrace.NoOfSamples, 1000);
  ExpectConsistentRecord();
}

TEST_F(SegyReader, RetriesALittleEndianFileSilentlyAndKeepsItsOrder) {
  LoadSegy(StandardFile(false));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(SwapBytes);
  EXPECT_FALSE(SegyHeaderSwapBytes);
  EXPECT_EQ(NumberOfSamples, 1000);
  EXPECT_EQ(SamplesOf(YTrace, 2), (std::vector<float>{-21, 22}));

  LoadSegy(StandardFile(false));  // the next little-endian file needs no retry
  EXPECT_FALSE(SwapBytes);
  LoadSegy(StandardFile(true));  // a big-endian one retries back
  EXPECT_TRUE(SwapBytes);
  EXPECT_EQ(SamplesOf(YTrace, 2), (std::vector<float>{-21, 22}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SegyReader, AHeaderThatFailsInBothOrdersStopsTheLoadWithOneMessage) {
  for (int16_t formatCode : {3, 101}) {
    SegyFileSpec file = StandardFile(true);
    file.formatCode = formatCode;
    if (formatCode == 3) file.samplesPerTrace = 0;
    SelectSegyFormat();
    messages_.Clear();
    const LoadOutcome outcome = LoadSegy(file);
    EXPECT_FALSE(outcome.loaded) << formatCode;
    EXPECT_EQ(MessageTexts(), BoxesNaming({kHeaderCheckFailedMessage}));
    EXPECT_EQ(NumberOfSamples, 0);
    EXPECT_EQ(SwapBytes, SegyHeaderSwapBytes);  // the samples of the next file follow its headers
    ExpectConsistentRecord();
  }
}

TEST_F(SegyReader, RefusesASampleIntervalOfZero) {
  SegyFileSpec file = StandardFile(true);
  file.sampleIntervalMicroseconds = 0;
  EXPECT_FALSE(LoadSegy(file).loaded);
  EXPECT_EQ(MessageTexts(), BoxesNaming({kHeaderCheckFailedMessage}));
  ExpectConsistentRecord();
}

TEST_F(SegyReader, DecodesIbmFloatsOfBigEndianFiles) {
  SegyFileSpec file = StandardFile(true);
  file.formatCode = 1;
  file.traces[0].sampleBytes = std::string("\xC1\x10\x00\x00\x42\x64\x00\x00", 8);
  file.traces[0].sampleBytes.append(4 * 998, '\0');
  LoadSegy(file);
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{-1, 100, 0}));
  EXPECT_EQ(SamplesOf(YTrace, 2), (std::vector<float>{-21, 22}));
}

TEST_F(SegyReader, StoresUnreadableSamplesAsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    bool bigEndian;
    float sample;
    float stored;
  };
  const Case cases[] = {{true, 3.0e20f, 0.0f},  // read sample by sample: out of range
                        {true, 1.0e-25f, 0.0f},    {true, -2.5f, -2.5f},
                        {false, 3.0e20f, 3.0e20f},  // read whole: taken as it stands
                        {false, nan, 0.0f},        {true, nan, 0.0f}};
  for (const Case& c : cases) {
    SegyFileSpec file = StandardFile(c.bigEndian);
    file.formatCode = 5;
    file.traces[0].samples[0] = c.sample;
    SelectSegyFormat();
    LoadSegy(file);
    EXPECT_EQ(XTrace.TraceDataSingle[1], c.stored) << c.bigEndian << " " << c.sample;
    EXPECT_EQ(XTrace.TraceDataSingle[2], 12.0f);
  }
}

TEST_F(SegyReader, ReadsTheOtherFormatCodes) {
  for (int16_t code : {2, 8, 44}) {
    for (bool bigEndian : {true, false}) {
      SegyFileSpec file = StandardFile(bigEndian);
      file.formatCode = code;
      SelectSegyFormat();
      LoadSegy(file);
      EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{-11, 12, -13})) << code << bigEndian;
      EXPECT_EQ(ZTrace.TraceDataSingle[2], 32.0f) << code << bigEndian;
    }
  }
}

TEST_F(SegyReader, ATraceHeaderCountReplacesTheBinaryHeaderCountForItsTrace) {
  SegyFileSpec file = StandardFile(true);
  file.samplesPerTrace = 1000;
  file.traces[0].samples.resize(700);
  file.traces[1].sampleCount = 0;  // means the binary header's count
  LoadSegy(file);
  EXPECT_EQ(NumberOfSamples, 1000);
  EXPECT_EQ(XTrace.TraceDataSingle[700], 10.0f + 700);
  EXPECT_EQ(XTrace.TraceDataSingle[701], 0.0f);
  EXPECT_EQ(YTrace.TraceDataSingle[1000], 1020.0f);
  EXPECT_EQ(SamplesOf(ZTrace, 1), std::vector<float>{-31});
  ExpectConsistentRecord();
}

// 70000 samples per trace do not fit the 16-bit count fields, which hold 4464: read as the headers
// say, the traces would not tile the file, and the user is told so, and that the record holds only
// the first 24 of the traces so read.
TEST_F(SegyReader, TracesThatDoNotTileTheFileLoadWithANotice) {
  SegyFileSpec file;
  file.formatCode = 8;
  for (int t = 1; t <= 3; ++t) {
    SegyTraceSpec trace;
    trace.samples.assign(70000, t);
    file.traces.push_back(trace);
  }
  const LoadOutcome outcome = LoadSegy(file);
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(MessageTexts(),
            BoxesNaming({kSegySizeMismatchMessage,
                         "the file holds more than 24 traces - traces 1 to 24 were loaded"}));
  for (const LoadError& error : outcome.errors) EXPECT_EQ(error.problem, LoadProblem::kNotice);
  EXPECT_EQ(NumberOfSamples, 4464);
  EXPECT_EQ(XTrace.TraceDataSingle[1], 1.0f);
  ExpectConsistentRecord();
}

// SEG-Y declares no trace count: the traces-per-ensemble field is filled freely (variable fold,
// a shot's first trace kept alone, one trace per file). A file of whole traces loads; one of fewer
// traces than its ensemble declares says how many it holds, as a file still being written would.
TEST_F(SegyReader, AFileOfWholeTracesLoadsWhateverItsEnsembleDeclares) {
  struct Case {
    const char* name;
    int traces;
    int16_t tracesPerEnsemble;
    int samples;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"one trace, 24 per ensemble",
       1,
       24,
       4,
       {"the file holds 1 of the 24 traces of one ensemble"}},
      {"a 500-sample file whose header says 1096",
       3,
       1096,
       500,
       {"the file holds 3 of the 1096 traces of one ensemble"}},
      {"variable fold: one and a half ensembles", 3, 2, 4, {}},
      {"no ensemble given", 2, 0, 4, {}},
      {"a negative ensemble", 2, -5, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCurrentMeasurement();
    SelectSegyFormat();
    SegyFileSpec file;
    file.tracesPerEnsemble = c.tracesPerEnsemble;
    for (int t = 1; t <= c.traces; ++t) {
      SegyTraceSpec trace;
      for (int i = 1; i <= c.samples; ++i) trace.samples.push_back(10.0 * t + i % 7);
      file.traces.push_back(trace);
    }
    const LoadOutcome outcome = LoadSegy(file);
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(MessageTexts(), BoxesNaming(c.notices));
    EXPECT_EQ(NumberOfSamples, c.samples);
    EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{11, 12, 13}));
    EXPECT_EQ(XTrace.TraceDataSingle[c.samples], 10.0f + c.samples % 7);
    EXPECT_EQ(ZTrace.TraceDataSingle[1], c.traces >= 3 ? 31.0f : 0.0f);
    ExpectConsistentRecord();
  }
}

// The first trace of a 24-trace shot, cut from the shot's file at the end of that trace, as other
// programs write it; cut inside the next trace header or inside its samples it is a failed load.
TEST_F(SegyReader, AShotsFirstTraceKeptAloneLoadsAndACutInsideTheNextTraceFails) {
  SegyFileSpec shot;
  for (int t = 1; t <= 24; ++t) {
    SegyTraceSpec trace;
    trace.samples = {1.0 * t, 2.0 * t, 3.0 * t};
    shot.traces.push_back(trace);
  }
  const std::string bytes = SegyBytes(shot);
  constexpr size_t kFirstTraceEnd = 3600 + 240 + 3 * 2;
  LoadOutcome outcome = Load(bytes.substr(0, kFirstTraceEnd), OptionsForFormat(kSegyItem));
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(MessageTexts(), BoxesNaming({"the file holds 1 of the 24 traces of one ensemble"}));
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{1, 2, 3}));
  for (const size_t cut : {kFirstTraceEnd + 100, kFirstTraceEnd + 240 + 2}) {
    SCOPED_TRACE(cut);
    outcome = Load(bytes.substr(0, cut), OptionsForFormat(kSegyItem));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(MessageTexts(),
              BoxesNaming({"error during reading tracedata - the file ends before all samples of "
                           "its traces"}));
    EXPECT_EQ(NumberOfSamples, 0);
    ExpectConsistentRecord();
  }
}

TEST_F(SegyReader, SkipsExtendedTextHeaders) {
  SegyFileSpec file = StandardFile(true);
  file.extendedTextHeaders = 2;
  LoadSegy(file);
  EXPECT_EQ(SamplesOf(XTrace, 2), (std::vector<float>{-11, 12}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SegyReader, TakesTheStartFromTheFirstTraceHeader) {
  struct Case {
    int16_t year, dayOfYear, hour;
    const char* date;
    const char* time;
  };
  const Case cases[] = {{2024, 60, 7, "29.02.2024", "07:05:09"},
                        {23, 60, 7, "01.03.2023", "07:05:09"},  // two digits: this century
                        {2010, 0, 7, "", ""},
                        {2010, 400, 7, "", ""},
                        {2010, 32, 24, "", ""}};
  for (const Case& c : cases) {
    SegyFileSpec file = StandardFile(true);
    file.traces[0].year = c.year;
    file.traces[0].dayOfYear = c.dayOfYear;
    file.traces[0].hour = c.hour;
    LoadSegy(file);
    EXPECT_EQ(HeaderDate, c.date) << c.year << " " << c.dayOfYear;
    EXPECT_EQ(HeaderTime, c.time) << c.year << " " << c.dayOfYear;
    if (HeaderDate.empty()) {
      EXPECT_EQ(XTrace.TimeCollect, 0.0);
    }
  }
}

}  // namespace
}  // namespace tembrix
