// A file cut anywhere behind its file header, as a monitor leaves it while it is still writing,
// never loads as a record with traces or samples missing: the load fails with one box naming the
// file. Only a SEG-Y file cut between two traces is whole, as SEG-Y declares no trace count: it
// loads its traces and tells how many of its ensemble it holds.
#include <gtest/gtest.h>

#include <string>

#include "tests/data/binary_load_support.h"
#include "tests/fixtures/seg2_builder.h"
#include "tests/fixtures/segy_builder.h"

namespace tembrix {
namespace {

Seg2FileSpec ThreeTraceSeg2() {
  Seg2FileSpec file;
  file.strings = {"CLIENT C"};
  for (double base : {10.0, 20.0, 30.0}) {
    file.traces.push_back(Seg2IntegerTrace({base + 1, base + 2, base + 3, base + 4, base + 5},
                                           {"SAMPLE_INTERVAL 0.001", "DELAY 0"}));
  }
  return file;
}

SegyFileSpec ThreeTraceSegy() {
  SegyFileSpec file;
  for (double base : {10.0, 20.0, 30.0}) {
    SegyTraceSpec trace;
    trace.samples = {base + 1, base + 2, base + 3, base + 4};
    file.traces.push_back(trace);
  }
  return file;
}

struct CutFormat {
  const char* name;
  int dataFormat;
  std::string bytes;
  size_t headerBytes;     // the cuts start behind the file header
  size_t segyTraceBytes;  // SEG-Y: a trace with its header, whose multiples are whole files
};

constexpr size_t kSegyHeaderBytes = 3600;

class CutFiles : public BinaryLoadTest {};

TEST_F(CutFiles, FailWithOneBoxNamingTheFileWhereverTheyEnd) {
  const Seg2FileSpec seg2 = ThreeTraceSeg2();
  const CutFormat formats[] = {
      {"seg2", kSeg2Item, Seg2Bytes(seg2), Seg2FileDescriptorBytes(seg2, 3).size(), 0},
      {"segy", kSegyItem, SegyBytes(ThreeTraceSegy()), kSegyHeaderBytes, 240 + 4 * 2},
  };
  for (const CutFormat& format : formats) {
    SCOPED_TRACE(format.name);
    SelectByteOrder(DataKind::kWave, format.dataFormat);
    ASSERT_TRUE(Load(format.bytes, OptionsForFormat(format.dataFormat)).loaded);
    ASSERT_EQ(NumberOfSamples, format.dataFormat == kSeg2Item ? 5 : 4);
    ASSERT_EQ(ZTrace.TraceDataSingle[1], 31.0f);
    // Every length, also those that end exactly at a trace's boundary.
    for (size_t length = format.headerBytes; length < format.bytes.size(); ++length) {
      SCOPED_TRACE(length);
      ResetCurrentMeasurement();
      const LoadOutcome outcome =
          Load(format.bytes.substr(0, length), OptionsForFormat(format.dataFormat));
      const size_t traceBytes = length - kSegyHeaderBytes;
      if (format.segyTraceBytes > 0 && length > kSegyHeaderBytes &&
          traceBytes % format.segyTraceBytes == 0) {
        const size_t traces = traceBytes / format.segyTraceBytes;
        EXPECT_TRUE(outcome.loaded);
        EXPECT_EQ(MessageTexts(), BoxesNaming({"the file holds " + std::to_string(traces) +
                                               " of the 3 traces of one ensemble"}));
        EXPECT_EQ(NumberOfSamples, 4);
        EXPECT_EQ(SamplesOf(XTrace, 4), (std::vector<float>{11, 12, 13, 14}));
        EXPECT_EQ(YTrace.TraceDataSingle[4], traces == 2 ? 24.0f : 0.0f);
        ExpectConsistentRecord();
        continue;
      }
      EXPECT_FALSE(outcome.loaded);
      const std::vector<std::string> boxes = MessageTexts();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(boxes[0].ends_with(std::string("\n").append(scratch_.File("record.bin"))))
          << boxes[0];
      EXPECT_EQ(NumberOfSamples, 0);
      ExpectConsistentRecord();
    }
  }
}

}  // namespace
}  // namespace tembrix
