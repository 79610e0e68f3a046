// What a load through the one entry tells the user, for every format: a failure names its file
// (and a conversion error its line), samples that are no numbers are counted in one notice, and
// a record never takes a value from the load before it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/readers/free_form_reader.h"
#include "data/readers/sample_block.h"
#include "tests/data/binary_load_support.h"
#include "tests/fixtures/byte_writer.h"
#include "tests/fixtures/seg2_builder.h"
#include "tests/fixtures/segy_builder.h"
#include "tests/fixtures/text_format_builders.h"

namespace tembrix {
namespace {

class LoadOutcomes : public BinaryLoadTest {
 protected:
  // Every format gets the same free-form layout; only the free-form cases change its sample type,
  // so the other readers run with these fields set as well.
  static LoadOptions Options(DataKind kind, int dataFormat) {
    LoadOptions options = OptionsForFormat(dataFormat);
    options.kind = kind;
    options.freeFormat = {"", "", "0.5", "4", 0};
    return options;
  }
  LoadOutcome LoadNamed(const std::string& name, const std::string& bytes,
                        const LoadOptions& options) {
    // Byte order is selected anew for each load from the kind and format, so a case never runs
    // with the order set for the one before.
    SelectByteOrder(options.kind, options.dataFormat);
    // The bytes are written to the scratch folder under the given name, so message boxes can be
    // checked for that path.
    return Told(LoadMeasurementFile(Write(bytes, name), true, options, FileChoice::kGivenFile));
  }
};

std::string MenhirRows(std::vector<std::string> rows) {
  // Only the rows are replaced; the rest of the export comes from MenhirWave.
  CsvExport file = CsvExport::MenhirWave();
  file.rows = std::move(rows);
  return file.Text();
}

std::string OmnidotsRows(std::vector<std::string> rows) {
  CsvExport file = CsvExport::OmnidotsWave();
  file.rows = std::move(rows);
  return file.Text();
}

// A failing load per format; with firstBox null only the file name in each box is checked.
struct FailingFile {
  const char* name;
  DataKind kind;
  int dataFormat;
  std::string bytes;
  const char* firstBox;  // the first box's message, without the file
};

TEST_F(LoadOutcomes, EveryFormatsFailureNamesTheFileInEachBox) {
  constexpr auto kWave = DataKind::kWave;
  constexpr const char* kWrongFormat = "wrong format chosen - please check";
  CsvExport menhirPeak = CsvExport::MenhirPeak();
  menhirPeak.rows = {"04.05.2023;10:20:30;1;2;3;a;b;c;d;e;f;g;1,2,3;20;30"};
  const FailingFile cases[] = {
      {"seg2 of another format", kWave, kSeg2Item, std::string(64, 'x'),
       "error during checking fileheader values - please check format or set change option swap "
       "bytes"},
      {"segy shorter than its headers", kWave, kSegyItem, std::string(100, 'x'),
       "error during checking fileheader values - please check format"},
      {"free form shorter than its layout", kWave, kFreeFormItem, std::string(10, '\0'), nullptr},
      {"instantel of another format", kWave, kInstantelItem, "hello\r\n", kWrongFormat},
      {"syscom of another format", kWave, kSyscomItem, "hello\r\n", kWrongFormat},
      {"sigicom of another format", kWave, kSigicomItem, "hello\r\n", kWrongFormat},
      {"vibrascope of another format", kWave, kVibraScopeItem, "hello\r\n", kWrongFormat},
      {"menhir value that is no number", kWave, kMenhirItem,
       MenhirRows({"04.05.2023;10:20:30,000;1;2;3", "04.05.2023;10:20:30,002;x;2;3"}),
       "'' is not a valid floating point value."},
      {"omnidots of one row", kWave, kOmnidotsItem,
       OmnidotsRows({"\"2023-05-04T10:59:59.999Z\",1.0,2.0,3.0"}),
       "no sampling interval in the file - at least two rows of different time are needed"},
      {"own file ending in its header", kWave, kOwnFileItem, "just a line\r\n", nullptr},
      {"dmt of a header only", DataKind::kPeak, kDmtItem, "Date/Time,X,Y,Z\r\n",
       "'Date' is not a valid integer value."},
      {"menhir peak value that is no number", DataKind::kPeak, kMenhirItem, menhirPeak.Text(),
       nullptr},
  };
  // Every box must contain a line break followed by the file's path, and where firstBox is given
  // the first box must start with it.
  for (const FailingFile& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset per case so that a record left by an earlier case cannot hide a failure.
    ResetCurrentMeasurement();
    const LoadOutcome outcome = LoadNamed("failing.txt", c.bytes, Options(c.kind, c.dataFormat));
    EXPECT_FALSE(outcome.loaded);
    const std::string path = scratch_.File("failing.txt");
    const std::vector<std::string> boxes = MessageTexts();
    ASSERT_FALSE(boxes.empty());
    for (const std::string& box : boxes) {
      EXPECT_NE(box.find(std::string("\n").append(path)), std::string::npos) << box;
    }
    if (c.firstBox != nullptr) {
      EXPECT_TRUE(boxes[0].starts_with(c.firstBox)) << boxes[0];
    }
  }
}

TEST_F(LoadOutcomes, AConversionErrorNamesItsFileAndLineAndLoadsNothing) {
  const LoadOutcome outcome = LoadNamed(
      "m.csv", MenhirRows({"04.05.2023;10:20:30,000;1;2;3", "04.05.2023;10:20:30,002;x;2;3"}),
      Options(DataKind::kWave, kMenhirItem));
  EXPECT_FALSE(outcome.loaded);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0].problem, LoadProblem::kConversion);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"'' is not a valid floating point value.\n" +
                                                     scratch_.File("m.csv") + "\nline 3"});
}

// A binary file loaded in a text format: the box quotes the bytes of the field that are no text
// escaped, so that it shows what the file holds rather than control characters.
TEST_F(LoadOutcomes, AConversionBoxShowsBytesThatAreNoTextEscaped) {
  // The quoted field holds control and high bytes; the box shows them as \x escapes, with the path
  // and line following as in other conversion errors.
  const LoadOutcome outcome =
      LoadNamed("d.csv", "\"\x03\x01\x81\x7f\",1,2\r\n", Options(DataKind::kPeak, kDmtItem));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"'\\x03\\x01\\x81' is not a valid integer value.\n" +
                                     scratch_.File("d.csv") + "\nline 1"});
}

// DMT files without rows end like a file whose last line is read as a row.
TEST_F(LoadOutcomes, DmtFileWithoutRowsEndsWithTheConversionErrorOfItsLastLine) {
  const struct {
    const char* text;
    const char* box;
  } cases[] = {
      {"", "'' is not a valid integer value."},
      {"Date/Time,X,Y,Z\r\n", "'Date' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ResetCurrentMeasurement();
    // Set as an earlier load would leave it; a file without rows must still fail with the
    // conversion error rather than use this interval.
    TimeIncrement = 60000.0f;  // the interval of the file loaded before
    const LoadOutcome outcome = LoadNamed("peaks.csv", c.text, Options(DataKind::kPeak, kDmtItem));
    EXPECT_FALSE(outcome.loaded);
    const std::vector<std::string> boxes = MessageTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // The box holds the message, a line break and then the path.
    EXPECT_TRUE(boxes[0].starts_with(std::string(c.box) + "\n" + scratch_.File("peaks.csv")))
        << boxes[0];
  }
}

struct NonFiniteCase {
  const char* name;
  int dataFormat;
  int freeType;
  std::string bytes;
};

// Three traces share a format code and sample interval; only the middle one carries the given
// samples, the others hold 1 to 4.
std::string Seg2FloatFile(int code, const std::vector<double>& samples) {
  Seg2FileSpec file;
  for (int i = 0; i < 3; ++i) {
    Seg2TraceSpec trace;
    trace.formatCode = code;
    trace.samples = i == 1 ? samples : std::vector<double>{1, 2, 3, 4};
    trace.strings = {"SAMPLE_INTERVAL 0.001"};
    file.traces.push_back(trace);
  }
  return Seg2Bytes(file);
}

// Like Seg2FloatFile, for a SEGY file of either byte order.
std::string SegyFloatFile(bool bigEndian, const std::vector<double>& samples) {
  SegyFileSpec file;
  file.bigEndian = bigEndian;
  file.formatCode = 5;
  for (int i = 0; i < 3; ++i) {
    SegyTraceSpec trace;
    trace.samples = i == 1 ? samples : std::vector<double>{1, 2, 3, 4};
    file.traces.push_back(trace);
  }
  return SegyBytes(file);
}

// Raw samples with no header, the three traces one after another; type 2 writes 32-bit and type 3
// 64-bit floats, and any other type writes nothing.
std::string FreeFormFloatFile(int type, const std::vector<double>& samples) {
  ByteWriter bytes;
  for (int trace = 0; trace < 3; ++trace) {
    for (const double v : trace == 1 ? samples : std::vector<double>{1, 2, 3, 4}) {
      if (type == 2) bytes.F32(static_cast<float>(v));
      if (type == 3) bytes.F64(v);
    }
  }
  return bytes.Data();
}

TEST_F(LoadOutcomes, SamplesThatAreNoNumbersAreZeroWithOneNoticeOfTheirCount) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Three of the four samples are not finite: NaN, +inf and -inf.
  const std::vector<double> samples = {1.5, std::nan(""), kInf, -kInf};
  const NonFiniteCase cases[] = {
      {"seg2 code 4", kSeg2Item, 0, Seg2FloatFile(4, samples)},
      {"seg2 code 5", kSeg2Item, 0, Seg2FloatFile(5, samples)},
      {"segy big-endian", kSegyItem, 0, SegyFloatFile(true, samples)},
      {"segy little-endian", kSegyItem, 0, SegyFloatFile(false, samples)},
      {"free form 32 bit", kFreeFormItem, 2, FreeFormFloatFile(2, samples)},
      {"free form 64 bit", kFreeFormItem, 3, FreeFormFloatFile(3, samples)},
  };
  for (const NonFiniteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCurrentMeasurement();
    LoadOptions options = Options(DataKind::kWave, c.dataFormat);
    options.freeFormat.sampleType = c.freeType;
    const LoadOutcome outcome = LoadNamed("nan.bin", c.bytes, options);
    ASSERT_TRUE(outcome.loaded);
    // The middle trace lands in Y under the default sorting; its three non-finite samples read 0
    // while 1.5 stays.
    EXPECT_EQ(SamplesOf(YTrace, 4), (std::vector<float>{1.5f, 0, 0, 0}));
    EXPECT_EQ(SamplesOf(XTrace, 4), (std::vector<float>{1, 2, 3, 4}));
    // One notice counts all three samples instead of a box per sample, and the path follows on its
    // own line.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NonFiniteSamplesNotice(3) + "\n" +
                                                       scratch_.File("nan.bin")});
    ExpectConsistentRecord();
  }
}

// A record as the user sees it after a load.
struct Snapshot {
  bool loaded;
  int samples;
  float timeIncrement;
  std::vector<float> x;
  std::vector<std::string> boxes;
  bool operator==(const Snapshot&) const = default;
  // Lets gtest print a Snapshot when a comparison fails; the X samples are compared but not
  // printed.
  friend void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "loaded " << s.loaded << ", " << s.samples << " samples, interval " << s.timeIncrement;
    for (const std::string& box : s.boxes) *os << ", box \"" << box << "\"";
  }
};

struct RunTwiceCase {
  const char* name;
  DataKind kind;
  int dataFormat;
  std::string before;  // a file with an interval of its own, loaded first
  std::string file;    // the file loaded after it, and alone
  bool loads;
};

// With `interval` nullptr the file has no interval line.
std::string VibraScopeFile(const char* interval) {
  VibraScopeExport file;
  // Any interval line with the value 2 is removed first, so the file holds only the line given
  // here, if one is given.
  std::erase(file.header, "#Sample Interval, msec 2");
  if (interval != nullptr) file.header.push_back(std::string("#Sample Interval, msec ") + interval);
  file.rows = {"0,1,0.1,0.2,0.3", "0.002,2,0.4,0.5,0.6"};
  return file.Text();
}

std::string SyscomFile(const char* rate) {
  SyscomExport file;
  // Index 2 of the header is replaced by the rate line; the case with a rate of 0 sps is expected
  // to fail.
  file.header[2] = rate;
  file.rows = {"0.0 1.0 2.0 3.0", "0.001 4.0 5.0 6.0"};
  return file.Text();
}

std::string InstantelFile(const char* rate) {
  InstantelExport file = InstantelExport::Event();
  // As for Syscom, with the rate at index 3 of the header.
  file.header[3] = InstantelKey("Sample Rate", rate);
  file.rows = {"0.1 0.2 0.3", "-0.4 0.5 -0.6"};
  return file.Text();
}

std::string SigicomFile(std::vector<std::string> rows) {
  SigicomExport file(2);
  file.rows = std::move(rows);
  return file.Text();
}

std::string DmtFile(std::vector<std::string> rows) {
  DmtExport file;
  file.rows = std::move(rows);
  return file.Text();
}

TEST_F(LoadOutcomes, EveryTextFormatLoadsTheSameRecordAfterAnotherAsAlone) {
  constexpr auto kWave = DataKind::kWave;
  const std::string menhirTwo =
      MenhirRows({"04.05.2023;10:20:30,000;1;2;3", "04.05.2023;10:20:30,004;4;5;6"});
  const std::string omnidotsTwo = OmnidotsRows(
      {"\"2023-05-04T10:59:59.000Z\",1.0,2.0,3.0", "\"2023-05-04T10:59:59.008Z\",4.0,5.0,6.0"});
  const std::string dmtTwo = DmtFile({"\"2019-05-03 10:20:30\",\"1\",\"1\",\"1\",\"x\",0,0,0",
                                      "\"2019-05-03 10:21:30\",\"2\",\"2\",\"2\",\"x\",0,0,0"});
  // Each failing file is loaded after one with a usable interval, such as menhirTwo with rows 4 ms
  // apart, which a carried-over value would let the second load reuse.
  const RunTwiceCase cases[] = {
      {"vibrascope without its interval", kWave, kVibraScopeItem, VibraScopeFile("2"),
       VibraScopeFile(nullptr), false},
      {"vibrascope", kWave, kVibraScopeItem, VibraScopeFile("5"), VibraScopeFile("2"), true},
      {"menhir of one row", kWave, kMenhirItem, menhirTwo,
       MenhirRows({"04.05.2023;10:20:30,000;1;2;3"}), false},
      {"menhir of rows of one time", kWave, kMenhirItem, menhirTwo,
       MenhirRows({"04.05.2023;10:20:30,000;1;2;3", "04.05.2023;10:20:30,000;1;2;3"}), false},
      {"omnidots of one row", kWave, kOmnidotsItem, omnidotsTwo,
       OmnidotsRows({"\"2023-05-04T10:59:59.999Z\",1.0,2.0,3.0"}), false},
      {"syscom without its rate", kWave, kSyscomItem, SyscomFile("Sampling rate: 1024 sps"),
       SyscomFile("Sampling rate: 0 sps"), false},
      {"instantel without its rate", kWave, kInstantelItem, InstantelFile("1024 sps"),
       InstantelFile("0 sps"), false},
      {"sigicom of one row", kWave, kSigicomItem, SigicomFile({"0.000 1.5", "0.004 2.5"}),
       SigicomFile({"0.000 1.5"}), false},
      {"dmt without rows", DataKind::kPeak, kDmtItem, dmtTwo, DmtFile({}), false},
  };
  for (const RunTwiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadOptions options = Options(c.kind, c.dataFormat);
    const auto loadFile = [&] {
      const LoadOutcome outcome = LoadNamed("a.txt", c.file, options);
      // The snapshot reads the global record right after the load, before any reset.
      return Snapshot{outcome.loaded, NumberOfSamples, TimeIncrement, SamplesOf(XTrace, 4),
                      MessageTexts()};
    };
    ResetCurrentMeasurement();
    // The first file must load, or the comparison would not show whether its values carry over.
    ASSERT_TRUE(LoadNamed("b.txt", c.before, options).loaded);
    const Snapshot afterAnother = loadFile();
    ResetCurrentMeasurement();
    // The same file again from a reset state; any difference from afterAnother is a value carried
    // over from b.txt.
    const Snapshot alone = loadFile();
    EXPECT_EQ(afterAnother, alone);
    EXPECT_EQ(alone.loaded, c.loads);
    // A load that fails must still tell the user through at least one box.
    if (!c.loads) {
      EXPECT_FALSE(alone.boxes.empty());
    }
  }
}

}  // namespace
}  // namespace tembrix
