// A file cut anywhere behind its file header, as a monitor leaves it while it is still writing,
// never loads as a record with traces or samples missing: the load fails with one box naming the
// file.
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
  size_t headerBytes;  // the cuts start behind the file header
};

class CutFiles : public BinaryLoadTest {};

TEST_F(CutFiles, FailWithOneBoxNamingTheFileWhereverTheyEnd) {
  const Seg2FileSpec seg2 = ThreeTraceSeg2();
  const CutFormat formats[] = {
      {"seg2", kSeg2Item, Seg2Bytes(seg2), Seg2FileDescriptorBytes(seg2, 3).size()},
      {"segy", kSegyItem, SegyBytes(ThreeTraceSegy()), 3600},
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
