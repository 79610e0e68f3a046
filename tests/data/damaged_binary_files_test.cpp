// Whatever a damaged SEG-2, SEG-Y or free-format file holds, the load ends without a crash, with
// the reader's message, and with a consistent record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/readers/segy_reader.h"
#include "tests/data/binary_load_support.h"
#include "tests/fixtures/byte_writer.h"
#include "tests/fixtures/seg2_builder.h"
#include "tests/fixtures/segy_builder.h"

namespace tembrix {
namespace {

// Shown for an empty file, a SEG-2 file without traces and a file of another format.
constexpr const char* kNoTrace =
    "error during checking fileheader values - please check format or set change option swap "
    "bytes";
// Shown where a trace header fails its checks; with the SEG-2 negative sample count the load still
// succeeds with two samples.
constexpr const char* kTraceHeader = "error during reading traceheader";
constexpr const char* kFormat = "error during checking fileheader values - please check format";
constexpr const char* kCut =
    "error during reading tracedata - the file ends before all samples of its traces";
constexpr const char* kCutTrace =
    "error during reading traceheader - the file ends before all its traces";
constexpr const char* kCutFileHeader =
    "error during reading fileheader - the file ends inside its file header";

// Three traces of two integer samples each, 11 12, 21 22 and 31 32, so a whole load gives two
// samples.
Seg2FileSpec GoodSeg2() {
  Seg2FileSpec file;
  file.strings = {"CLIENT C"};
  for (double base : {10.0, 20.0, 30.0}) {
    file.traces.push_back(Seg2IntegerTrace({base + 1, base + 2}, {"SAMPLE_INTERVAL 0.001"}));
  }
  return file;
}

// The good spec with the one change `damage` makes, applied before it is turned into bytes.
std::string Seg2With(const std::function<void(Seg2FileSpec&)>& damage) {
  Seg2FileSpec file = GoodSeg2();
  damage(file);
  return Seg2Bytes(file);
}

SegyFileSpec GoodSegy() {
  SegyFileSpec file;
  for (double base : {10.0, 20.0, 30.0}) {
    SegyTraceSpec trace;
    trace.samples = {base + 1, base + 2};
    file.traces.push_back(trace);
  }
  return file;
}

std::string SegyWith(const std::function<void(SegyFileSpec&)>& damage) {
  SegyFileSpec file = GoodSegy();
  damage(file);
  return SegyBytes(file);
}

// How a load of a damaged file ends.
struct Ending {
  // The box texts without the file path, which BoxesNaming appends; empty means no box.
  std::vector<std::string> messages;
  bool loaded;
  int samples;  // NumberOfSamples after the load
};

struct DamagedFile {
  const char* name;
  int dataFormat;
  std::string bytes;
  Ending ending;
};

class DamagedBinaryFiles : public BinaryLoadTest {};

TEST_F(DamagedBinaryFiles, EndWithTheirMessageAndAConsistentRecord) {
  const Ending noTraceFound = {{kNoTrace}, false, 0};
  const Ending traceHeaderFailed = {{kTraceHeader}, false, 0};
  const Ending headerCheckFailed = {{kFormat}, false, 0};
  // Damage the reader passes over: the load succeeds with both samples and shows no box.
  const Ending twoSamplesLoaded = {{}, true, 2};
  // A file cut inside its data, or inside a trace descriptor, is no measurement: nothing of it is
  // loaded.
  const Ending cutInsideData = {{kCut}, false, 0};
  const Ending cutInsideDescriptor = {{kCutTrace}, false, 0};
  const Ending cutInsideFileHeader = {{kCutFileHeader}, false, 0};
  const std::string seg2 = Seg2Bytes(GoodSeg2());
  const std::string segy = SegyBytes(GoodSegy());
  // The bytes up to the first trace, onto which the cut cases append partial traces.
  const std::string seg2Descriptor = Seg2FileDescriptorBytes(GoodSeg2(), 3);
  // The first trace with its data; dropping its last 4 bytes cuts inside its data block.
  const std::string firstTrace = Seg2TraceBytes(GoodSeg2(), GoodSeg2().traces[0]);
  // Cuts end with kCut, kCutTrace or kCutFileHeader by where they fall, except a SEG-Y file
  // shorter than its 3600 header bytes, which fails the header check, and one with its headers but
  // no trace, which fails the trace header read.
  const DamagedFile cases[] = {
      {"empty seg2", kSeg2Item, "", noTraceFound},
      {"seg2 without traces", kSeg2Item, Seg2With([](auto& f) { f.traces.clear(); }), noTraceFound},
      {"seg2 ending at the first trace mark", kSeg2Item, seg2Descriptor + "\x22\x44",
       cutInsideDescriptor},
      {"seg2 cut inside the first trace descriptor", kSeg2Item, seg2.substr(0, 60),
       cutInsideDescriptor},
      {"seg2 cut inside the last data block", kSeg2Item, seg2.substr(0, seg2.size() - 2),
       cutInsideData},
      {"seg2 cut inside the first data block", kSeg2Item,
       seg2Descriptor + firstTrace.substr(0, firstTrace.size() - 4), cutInsideData},
      {"seg2 negative sample count in trace 2",
       kSeg2Item,
       Seg2With([](auto& f) { f.traces[1].sampleCount = -5; }),
       {{kTraceHeader}, true, 2}},
      {"seg2 sample count far beyond the file", kSeg2Item,
       Seg2With([](auto& f) { f.traces[0].sampleCount = 2147483647; }), cutInsideData},
      {"seg2 block size below its fixed part", kSeg2Item,
       Seg2With([](auto& f) { f.traces[0].blockSize = 4; }), traceHeaderFailed},
      {"seg2 block size beyond the counter limit", kSeg2Item, Seg2With([](auto& f) {
         // A block size far beyond the trace's fixed part, with 20000 filler bytes after the data,
         // fails the file header check rather than the trace header read.
         f.traces[0].blockSize = 32767;
         f.traces[0].afterData = std::string(20000, '\x01');
       }),
       headerCheckFailed},
      {"seg2 string running past its block", kSeg2Item,
       Seg2With([](auto& f) { f.traces[0].stringBytes = ByteWriter().I16(30000).I16(0).Data(); }),
       twoSamplesLoaded},
      {"seg2 negative file descriptor string length", kSeg2Item,
       Seg2With([](auto& f) { f.afterStrings = ByteWriter().I16(-7).Zeros(6).Data(); }),
       twoSamplesLoaded},
      {"seg2 string longer than the file", kSeg2Item, Seg2With([](auto& f) {
         // Without traces, the one string claims 32000 bytes while only eight follow, so the file
         // ends inside its header.
         f.traces.clear();
         f.afterStrings = ByteWriter().I16(32000).Bytes("CLIENT X").Data();
       }),
       cutInsideFileHeader},
      {"seg2 trace pointer size beyond the file", kSeg2Item,
       seg2.substr(0, 4) + "\xFF\xFF" + seg2.substr(6), cutInsideFileHeader},
      {"seg2 shorter than its fixed file descriptor", kSeg2Item, seg2.substr(0, 20),
       cutInsideFileHeader},
      {"seg2 cut inside a file descriptor string", kSeg2Item,
       seg2Descriptor.substr(0, seg2Descriptor.size() - 5), cutInsideFileHeader},
      {"file of another format shorter than a file descriptor", kSeg2Item, "not a seg2 file",
       noTraceFound},
      {"segy shorter than its headers", kSegyItem, segy.substr(0, 3210), headerCheckFailed},
      {"segy without traces", kSegyItem, segy.substr(0, 3600), traceHeaderFailed},
      {"segy cut inside the last trace", kSegyItem, segy.substr(0, segy.size() - 1), cutInsideData},
      {"segy declaring more samples than the file holds", kSegyItem,
       SegyWith([](auto& f) { f.traces[0].sampleCount = 1000; }), cutInsideData},
      {"segy negative trace sample count", kSegyItem,
       SegyWith([](auto& f) { f.traces[1].sampleCount = -3; }), twoSamplesLoaded},
      {"segy extended headers beyond the file", kSegyItem,
       segy.substr(0, 3504) + "\x7F\xFF" + segy.substr(3506), traceHeaderFailed},
  };
  // Each case starts from a reset record, the byte order its format calls for and an empty
  // recorder, so nothing left by the previous case is checked again.
  for (const DamagedFile& c : cases) {
    ResetCurrentMeasurement();
    SelectByteOrder(DataKind::kWave, c.dataFormat);
    messages_.Clear();
    const LoadOutcome outcome = Load(c.bytes, OptionsForFormat(c.dataFormat));
    EXPECT_EQ(MessageTexts(), BoxesNaming(c.ending.messages)) << c.name;
    EXPECT_EQ(outcome.loaded, c.ending.loaded) << c.name;
    EXPECT_EQ(NumberOfSamples, c.ending.samples) << c.name;
    // Three channels remain whether the load succeeds or fails.
    EXPECT_EQ(NumberOfChannels, 3) << c.name;
    // PaddedLength + 1 elements per trace and zeros past NumberOfSamples must hold even after a
    // failed load.
    ExpectConsistentRecord();
  }
}

}  // namespace
}  // namespace tembrix
