/*
 * Tests the SEG-2 loader. Seg2FileSpec and Seg2TraceSpec describe a file, Seg2Bytes turns that
 * description into bytes, and LoadSeg2 loads them with the format forced to kSeg2Item. The tests
 * then check the shared measurement: headers, TimeIncrement, TimeUnit, TimeDelay, traces and
 * messages. Fields of LoadOptions.seg2 switch tolerant parsing of block sizes, terminators and
 * string lengths, so several tests load one file twice with different options.
 */
#include "data/readers/seg2_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/binary_load_support.h"
#include "tests/fixtures/byte_writer.h"
#include "tests/fixtures/seg2_builder.h"

namespace tembrix {
namespace {

using namespace std::string_literals;

class Seg2Reader : public BinaryLoadTest {
 protected:
  // The caller's options are copied and only the data format is forced, so the seg2 switches pass
  // through unchanged.
  LoadOutcome LoadSeg2(const Seg2FileSpec& file, const LoadOptions& options = {}) {
    LoadOptions seg2 = options;
    seg2.dataFormat = kSeg2Item;
    return Load(Seg2Bytes(file), seg2);
  }

  // The three traces hold base+1, -(base+2) and base+3 for bases 10, 20 and 30. That gives X =
  // 11,-12,13, Y = 21,-22,23 and Z = 31,-32,33, all in the given format code.
  static Seg2FileSpec ThreeTraces(int formatCode = 2) {
    Seg2FileSpec file;
    for (double base : {10.0, 20.0, 30.0}) {
      Seg2TraceSpec trace = Seg2IntegerTrace({base + 1, -(base + 2), base + 3});
      trace.formatCode = formatCode;
      file.traces.push_back(trace);
    }
    return file;
  }
};

TEST_F(Seg2Reader, ReadsHeaderStringsIntoTheMeasurement) {
  Seg2FileSpec file = ThreeTraces();
  file.strings = {"ACQUISITION_DATE 07/JAN/2013",
                  "ACQUISITION_DATE_UTC 08/FEB/2014",  // begins like a keyword, is none
                  "ACQUISITION_TIME 10:30:41",
                  "CLIENT   the client",
                  "COMPANY COMPANY",
                  "DEVICE_NAME VIPA 15\0\0"s,
                  "DEVICE_SERIAL_NO 01-0000143912a3  ",
                  "LOCATION LOCATION",
                  "OBSERVER OBSERVER",
                  "NOTE Comment"};
  for (Seg2TraceSpec& trace : file.traces) {
    // A SAMPLE_INTERVAL of 0.001 s becomes a TimeIncrement of 1 ms.
    trace.strings = {"SAMPLE_INTERVAL 0.00100000", "DELAY -0.25"};
  }
  const LoadOutcome outcome = LoadSeg2(file);

  EXPECT_TRUE(outcome.loaded);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(HeaderDate, "07.01.2013");
  EXPECT_EQ(HeaderTime, "10:30:41");
  EXPECT_EQ(HeaderClient, "the client");
  EXPECT_EQ(HeaderCompany, "COMPANY");
  EXPECT_EQ(HeaderDeviceName, "VIPA 15");
  EXPECT_EQ(HeaderDeviceSerialNo, "01-0000143912a3");
  EXPECT_EQ(HeaderLocation, "LOCATION");
  EXPECT_EQ(HeaderObserver, "OBSERVER");
  EXPECT_FLOAT_EQ(TimeIncrement, 1.0f);
  EXPECT_FLOAT_EQ(TimeDelay, -0.25f);
  // TimeCollect combines the acquisition date and time strings.
  EXPECT_EQ(XTrace.TimeCollect, EncodeDate(2013, 1, 7) + EncodeTime(10, 30, 41, 0));
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{11, -12, 13}));
  EXPECT_EQ(SamplesOf(ZTrace, 3), (std::vector<float>{31, -32, 33}));
  ExpectConsistentRecord();
}

TEST_F(Seg2Reader, ReadsDataFormatCodes1To5) {
  // Code 3 is left out because it stores samples in groups, tested below.
  for (int code : {1, 2, 4, 5}) {
    LoadSeg2(ThreeTraces(code));
    EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{21, -22, 23})) << code;
  }
  Seg2FileSpec file = ThreeTraces();
  // With code 7 the first trace is not read and stays zero, while the second trace is still found.
  file.traces[0].formatCode = 7;  // unknown: nothing read, the next trace found by its mark
  LoadSeg2(file);
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{21, -22, 23}));
}

TEST_F(Seg2Reader, ReadsCode3GroupsWithOnesComplementMantissas) {
  Seg2FileSpec file = ThreeTraces();
  Seg2TraceSpec& code3 = file.traces[0];
  code3.formatCode = 3;
  // Two groups decode eight samples, so samples 9 and 10 stay 0.
  code3.sampleCount = 10;  // two whole groups; samples 9 and 10 are not in the block
  // Each mantissa is scaled by its group's exponent as a power of two, and negative mantissas read
  // as ones' complement. For example, 100 with exponent 2 gives 400, -5 with exponent 1 gives -8,
  // and -1 gives 0.
  code3.sampleBytes = Seg2Code3Group({0, 1, 2, 15}, {5, -5, 100, -1}) +
                      Seg2Code3Group({3, 0, 0, 0}, {-32768, 32767, 0, 1});
  LoadSeg2(file);
  EXPECT_EQ(NumberOfSamples, 10);
  EXPECT_EQ(SamplesOf(XTrace, 10),
            (std::vector<float>{5, -8, 400, 0, -32767 * 8, 32767, 0, 1, 0, 0}));
  EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{21, -22, 23}));
}

TEST_F(Seg2Reader, ScalesByDescalingFactorOverStack) {
  struct Case {
    std::vector<std::string> strings;
    float first;
  };
  // Raw 11 times factor 2 over stack 4 gives 5.5. A stack of 0 or a factor of 0 leaves the raw 11.
  // A factor of 0.25, written with padding and an exponent, gives 2.75.
  const Case cases[] = {{{"DESCALING_FACTOR 2", "STACK 4"}, 5.5f},
                        {{"DESCALING_FACTOR 2", "STACK 0"}, 11.0f},
                        {{"DESCALING_FACTOR 0"}, 11.0f},
                        {{"DESCALING_FACTOR        2.5e-01"}, 2.75f}};
  for (const Case& c : cases) {
    Seg2FileSpec file = ThreeTraces();
    file.traces[0].strings = c.strings;
    LoadSeg2(file);
    EXPECT_EQ(XTrace.TraceDataSingle[1], c.first) << c.strings[0];
    EXPECT_EQ(YTrace.TraceDataSingle[1], 21.0f);  // every trace has its own factor
  }
}

TEST_F(Seg2Reader, CapsATraceAt530000SamplesReadsPastTheRestAndSaysSo) {
  // Format code 1 is used, and every sample in this trace is set below.
  Seg2FileSpec file = ThreeTraces(1);
  std::vector<double>& samples = file.traces[0].samples;
  samples.resize(600000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<double>(i % 30000);
  // The last sample is past the cap, so this value must not appear in the record.
  samples.back() = 9.0;
  const LoadOutcome outcome = LoadSeg2(file);
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(MessageTexts(), BoxesNaming({"the traces hold up to 600000 samples - the first 530000 "
                                         "samples of each trace were loaded"}));
  EXPECT_EQ(outcome.errors.at(0).problem, LoadProblem::kNotice);
  EXPECT_EQ(NumberOfSamples, 530000);
  // 1048576 is 2^20, the smallest power of two not below 530000.
  EXPECT_EQ(PaddedLength, 1048576);
  // The samples kept are the file's first.
  EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{0, 1, 2}));
  // Index 530000 holds file sample 529999 counted from 0. The next index is padding and stays 0.
  EXPECT_EQ(XTrace.TraceDataSingle[530000], static_cast<float>(529999 % 30000));
  EXPECT_EQ(XTrace.TraceDataSingle[530001], 0.0f);
  EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{21, -22, 23}));
  ExpectConsistentRecord();
}

TEST_F(Seg2Reader, ReadsTheFirst24TracesOfALongerFileAndSaysSo) {
  Seg2FileSpec file;
  // 26 traces with values t and -t, so trace t can be recognised by its first sample.
  for (int t = 1; t <= 26; ++t) file.traces.push_back(Seg2IntegerTrace({t * 1.0, -t * 1.0}));
  const LoadOutcome outcome = LoadSeg2(file);
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(MessageTexts(),
            BoxesNaming({"the file holds more than 24 traces - traces 1 to 24 were loaded"}));
  EXPECT_EQ(NumberOfChannels, 24);
  // 24 traces fill 8 groups of three, and trace 24 is the Z trace of group 8.
  EXPECT_EQ(ZGroupTraces[8].TraceDataSingle[1], 24.0f);
  ExpectConsistentRecord();
}

TEST_F(Seg2Reader, RecordIsAsLongAsItsLongestTrace) {
  Seg2FileSpec file = ThreeTraces();
  // Trace lengths are 3, 5 and 1; trace 1 has three samples, which pad to 4.
  file.traces[1].samples = {1, 2, 3, 4, 5};  // Y's array was sized from trace 1
  file.traces[2].samples = {7};
  LoadSeg2(file);
  EXPECT_EQ(NumberOfSamples, 4);  // Y keeps what its array held: PaddedLength of trace 1
  EXPECT_EQ(SamplesOf(YTrace, 4), (std::vector<float>{1, 2, 3, 4}));
  // Z's one sample is followed by zeros up to the record length.
  EXPECT_EQ(SamplesOf(ZTrace, 4), (std::vector<float>{7, 0, 0, 0}));
  ExpectConsistentRecord();
}

// The file descriptor counter counts the well-formed strings, the bytes of the search for the
// first trace and one more; "control format" allows the trace pointer bytes + 34.
TEST_F(Seg2Reader, ControlFormatLimitsTheFileDescriptorCounter) {
  struct Case {
    uint16_t pointerBytes;
    int strings;
    bool fails;
  };
  for (const Case& c :
       {Case{0, 29, false}, Case{0, 30, true}, Case{8, 37, false}, Case{8, 38, true}}) {
    Seg2FileSpec file = ThreeTraces();
    file.tracePointerBytes = c.pointerBytes;
    file.strings.assign(c.strings, "NOTE x");
    // Messages pile up across loads, so each case starts with none.
    messages_.Clear();
    LoadOptions options;
    options.seg2.controlFormat = true;
    LoadSeg2(file, options);
    const std::vector<std::string> expected = BoxesNaming({kHeaderCheckFailedMessage});
    EXPECT_EQ(MessageTexts(), c.fails ? expected : std::vector<std::string>{}) << c.strings;
    EXPECT_EQ(XTrace.TraceDataSingle[1], 11.0f);  // the load goes on behind the first trace mark
  }
}

TEST_F(Seg2Reader, TerminatorSize0EndsTheStringListUnlessTerminatorsAreIgnored) {
  Seg2FileSpec file = ThreeTraces();
  // A terminator size of 0 makes the reader stop after the first string, so COMPANY is never read
  // while the samples still load.
  file.terminatorSize = 0;
  file.strings = {"CLIENT A", "COMPANY B"};
  LoadSeg2(file);
  EXPECT_EQ(HeaderClient, "A");
  EXPECT_EQ(HeaderCompany, "");
  EXPECT_EQ(SamplesOf(XTrace, 1), std::vector<float>{11});

  LoadOptions options;
  // With terminators ignored, the second string is read too, and no message is raised.
  options.seg2.ignoreStringTerminator = true;
  LoadSeg2(file, options);
  EXPECT_EQ(HeaderCompany, "B");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(Seg2Reader, WithBlockSizeHonouredLeavesADataBlockAfterItsDeclaredSize) {
  Seg2FileSpec file = ThreeTraces();
  // Six padding bytes follow trace 1's 12 data bytes of three 4-byte samples, and the declared
  // block size covers them.
  file.traces[0].afterData = std::string(6, '\x11');  // padding, then no mark before trace 2
  file.traces[0].dataBlockSize = 3 * 4 + 6;
  std::string bytes = Seg2FileDescriptorBytes(file, 3) + Seg2TraceBytes(file, file.traces[0]);
  std::string second = Seg2TraceBytes(file, file.traces[1]);
  // Zeroing the first two bytes of trace 2 removes its mark, so trace 2 can only be found through
  // trace 1's declared block size.
  second[0] = second[1] = '\0';
  bytes += second + Seg2TraceBytes(file, file.traces[2]);

  LoadOptions options = OptionsForFormat(kSeg2Item);
  options.seg2.ignoreBlockSize = false;
  Load(bytes, options);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{21, -22, 23}));
  EXPECT_EQ(SamplesOf(ZTrace, 3), (std::vector<float>{31, -32, 33}));

  // Without the block size, the mark search skips the marked-out trace 2 and reads trace 3 into Y.
  options.seg2.ignoreBlockSize = true;  // the search runs on to trace 3's mark
  Load(bytes, options);
  EXPECT_EQ(SamplesOf(YTrace, 3), (std::vector<float>{31, -32, 33}));
}

TEST_F(Seg2Reader, SkipsTheStringsAfterStackCount) {
  Seg2FileSpec file = ThreeTraces();
  // The strings after STACK_COUNT are skipped, so trace 1's delay stays 0.5 and never becomes 5.
  file.traces[0].strings = {"DELAY 0.5", "STACK_COUNT 3", "DELAY 5"};
  LoadSeg2(file);
  // TimeDelay reflects the last trace, which has no DELAY string; copying trace 1's strings to it
  // below gives 0.5.
  EXPECT_FLOAT_EQ(TimeDelay, 0.0f);  // each trace starts from delay 0; trace 3 has none
  file.traces[2].strings = file.traces[0].strings;
  LoadSeg2(file);
  EXPECT_FLOAT_EQ(TimeDelay, 0.5f);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(Seg2Reader, ReadsZeroLengthStringsAsCStringsWhenAsked) {
  Seg2FileSpec file = ThreeTraces();
  // 15 bytes: four zero bytes, then the DELAY text ending in a NUL. Read by its length, the string
  // holds nothing.
  file.traces[2].stringBytes = std::string("\0\0\0\0DELAY 0.25\0", 15);
  LoadSeg2(file);
  EXPECT_FLOAT_EQ(TimeDelay, 0.0f);
  LoadOptions options;
  options.seg2.ignoreStringLength = true;
  LoadSeg2(file, options);
  // With string lengths ignored, the text is read up to its NUL and the delay is taken.
  EXPECT_FLOAT_EQ(TimeDelay, 0.25f);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(SamplesOf(ZTrace, 3), (std::vector<float>{31, -32, 33}));
}

TEST_F(Seg2Reader, SamplingIntervalOfTheFileDescriptorTurnsTheTimeUnitToNanoseconds) {
  Seg2FileSpec file = ThreeTraces();
  file.strings = {"SPR_SAMPLING_INTERVAL 500"};
  LoadSeg2(file);
  EXPECT_EQ(TimeUnit, "ns");
  // Only the descriptor string is present here, yet the increment is 0.5.
  EXPECT_FLOAT_EQ(TimeIncrement, 0.5f);

  file.traces[0].strings = {"SAMPLE_INTERVAL 0.000125"};
  LoadSeg2(file);
  // 0.000125 s is 125000 ns.
  EXPECT_FLOAT_EQ(TimeIncrement, 125000.0f);

  // Without the descriptor string the unit returns to ms, and the same trace interval gives 0.125
  // ms.
  file.strings = {};  // the next file starts from milliseconds again
  LoadSeg2(file);
  EXPECT_EQ(TimeUnit, "ms");
  EXPECT_FLOAT_EQ(TimeIncrement, 0.125f);
}

TEST_F(Seg2Reader, DepthAxisTakesIntervalsAsTheyStand) {
  Seg2FileSpec file = ThreeTraces();
  file.strings = {"Y_AXIS DEPTH"};
  file.traces[0].strings = {"SAMPLE_INTERVAL 0.05"};
  LoadSeg2(file);
  // A depth axis sets the unit to METER, and the interval is not converted.
  EXPECT_EQ(TimeUnit, "METER");
  EXPECT_FLOAT_EQ(TimeIncrement, 0.05f);
}

// The reference file holds the raw integers times the descaling factor times 1000, written with
// 8 decimals; the loader multiplies in 32-bit floats, so the two agree to a few float steps.
TEST_F(Seg2Reader, LoadsTheRealRecordingWithItsReferenceValues) {
  const std::filesystem::path folder = RecordingsFolder() / "seg2";
  // The test needs the recording from the shared recordings folder and stops here if it is not
  // there.
  ASSERT_TRUE(std::filesystem::exists(folder / "monitor-3c.seg2")) << folder;
  const LoadOutcome outcome =
      LoadMeasurementFile((folder / "monitor-3c.seg2").string(), true, OptionsForFormat(kSeg2Item),
                          FileChoice::kGivenFile);
  ASSERT_TRUE(outcome.loaded);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_EQ(NumberOfSamples, 2000);
  EXPECT_EQ(PaddedLength, 2048);
  EXPECT_FLOAT_EQ(TimeIncrement, 1.0f);
  EXPECT_EQ(HeaderDate, "07.01.2013");
  EXPECT_EQ(HeaderTime, "10:30:41");
  EXPECT_EQ(HeaderClient, "CLIENT");
  EXPECT_EQ(HeaderDeviceName, "VIPA 15");
  EXPECT_EQ(HeaderDeviceSerialNo, "01-0000143912a3");
  EXPECT_EQ(HeaderLocation, "LOCATION");
  EXPECT_EQ(HeaderObserver, "OBSERVER");
  EXPECT_EQ(HeaderCompany, "COMPANY");
  ExpectConsistentRecord();

  std::ifstream reference(folder / "monitor-3c.reference.txt");
  std::string line;
  int row = 0;
  // The reference rows map to sample indices from 1 to 2000, one column each for X, Y and Z.
  while (std::getline(reference, line)) {
    ++row;
    std::istringstream columns(line);
    for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      double micrometres = 0;
      columns >> micrometres;
      // The file is in units 1000 times those loaded, so each value is divided by 1000.
      const double expected = micrometres / 1000.0;
      // The tolerance is relative for large values, plus a tiny absolute part so zero samples
      // pass.
      ASSERT_NEAR(trace->TraceDataSingle[row], expected, 1e-6 * std::abs(expected) + 1e-10)
          << "row " << row;
    }
  }
  EXPECT_EQ(row, 2000);
}

}  // namespace
}  // namespace tembrix
