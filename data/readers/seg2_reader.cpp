#include "data/readers/seg2_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "data/readers/sample_block.h"
#include "data/readers/seg2_strings.h"

namespace tembrix {
namespace {

constexpr const char* kNoTraceFoundMessage =
    "error during checking fileheader values - please check format or set change option swap "
    "bytes";
constexpr const char* kTraceHeaderMessage = "error during reading traceheader";
constexpr const char* kCutFileHeaderMessage =
    "error during reading fileheader - the file ends inside its file header";

constexpr int kFileDescriptorFieldsOffset = 8;
constexpr int kFileDescriptorStringsOffset = 32;
constexpr int64_t kMaxBytesBeforeFirstTrace = 1'000'000;
constexpr int64_t kMaxFileDescriptorCount = 100'000;
constexpr int64_t kControlledFormatSlack = 34;
constexpr int64_t kMaxTraceDescriptorBytes = 10'000;
constexpr int kTraceDescriptorFixedBytes = 32;
constexpr int64_t kMaxTracePointers = 1000;  // more than a load reads traces

// The identifier of a file descriptor that follows the standard.
constexpr uint16_t kFileDescriptorIdentifier = 0x3A55;

// A trace descriptor begins with the bytes 22 44 (hexadecimal).
constexpr uint8_t kTraceMarkFirst = 0x22;
constexpr uint8_t kTraceMarkSecond = 0x44;

enum class ScanEnd { kMark, kLimit, kEndOfFile };

// Reads byte by byte until just behind a trace descriptor's mark, counting every byte in
// `counter`; gives up when the counter reaches `limit` or the file ends.
ScanEnd ScanForTraceMark(BinaryInput& file, int64_t& counter, int64_t limit) {
  uint8_t previous = 0;
  uint8_t current = 0;
  while (!file.Eof()) {
    previous = current;
    file.ReadByte(current);
    ++counter;
    if (previous == kTraceMarkFirst && current == kTraceMarkSecond) return ScanEnd::kMark;
    if (counter >= limit) return ScanEnd::kLimit;
  }
  return ScanEnd::kEndOfFile;
}

// Reads `count` bytes of string text, keeping the first kSeg2MaxTextBytes of them; false when
// the file ended first.
bool ReadStringText(BinaryInput& file, int64_t count, std::string& text) {
  text.assign(static_cast<size_t>(std::max<int64_t>(count, 0)), '\0');
  const bool complete = file.Read(text.data(), static_cast<int64_t>(text.size())) ==
                        static_cast<int64_t>(text.size());
  if (text.size() > kSeg2MaxTextBytes) text.resize(kSeg2MaxTextBytes);
  return complete;
}

// How reading a file descriptor string ended: well formed, not well formed inside the file (which
// ends the string list), or cut by the end of the file.
enum class Seg2String { kWellFormed, kEndOfList, kCut };

// One file descriptor string at the current position, applied as its keyword says. It is well
// formed with a positive length and the file's terminator behind its text; otherwise the file is
// put back at the start of the string.
Seg2String ReadSeg2String(BinaryInput& file, const Seg2Options& options,
                          const Seg2ReaderState& state) {
  const int64_t start = file.Position();
  int16_t length = 0;
  ReadSmallIntSwapped(length, file, false);
  if (start + 2 > file.Size() || length <= 0) {
    file.Seek(start);
    return start + 2 > file.Size() ? Seg2String::kCut : Seg2String::kEndOfList;
  }
  std::string text;
  bool complete = ReadStringText(file, length - 2 - state.Seg2TerminatorSize, text);
  if (complete) ApplyFileDescriptorString(text);

  bool terminated = false;
  for (int i = 0; i < state.Seg2TerminatorSize && complete; ++i) {
    uint8_t byte = 0;
    complete = file.ReadByte(byte);
    terminated =
        (i == 0 && byte == state.firstTerminator) || (i == 1 && byte == state.secondTerminator);
  }
  if (complete && (terminated || options.ignoreStringTerminator)) return Seg2String::kWellFormed;
  file.Seek(start);
  return complete ? Seg2String::kEndOfList : Seg2String::kCut;
}

// With "ignore StrLength", a string whose length word is 0 is a NUL-terminated text: NULs in
// front of it are skipped. The scan stays inside the block and the file; `counter` counts every
// byte read.
std::string ReadNulTerminatedText(BinaryInput& file, int64_t& counter, int64_t blockSize) {
  std::string text;
  uint8_t byte = 0;
  while (counter < blockSize && file.ReadByte(byte)) {
    ++counter;
    if (byte != 0) break;
  }
  if (byte == 0) return text;
  text.push_back(static_cast<char>(byte));
  while (counter < blockSize && file.ReadByte(byte)) {
    ++counter;
    if (byte == 0) break;
    if (text.size() < kSeg2MaxTextBytes) text.push_back(static_cast<char>(byte));
  }
  return text;
}

// Code 3 packs four samples into ten bytes: two bytes with a 4-bit exponent per sample (low half
// first), then four 16-bit mantissas in one's complement. Reads the groups that hold the first
// `stored` samples, scaled, and passes over the rest.
void ReadCode3Samples(BinaryInput& file, float* target, int64_t sampleCount, int64_t stored,
                      float scale) {
  constexpr int kGroupBytes = 10;
  constexpr int64_t kGroupsPerChunk = 4096;
  const int64_t groups = sampleCount / 4;
  const int64_t groupsToStore = std::min(groups, (stored + 3) / 4);
  std::array<uint8_t, kGroupsPerChunk * kGroupBytes> buffer;
  std::fill(target, target + stored, 0.0f);  // the last n mod 4 samples, and what the file lacks
  int64_t group = 0;
  while (group < groupsToStore) {
    const int64_t wanted = std::min(kGroupsPerChunk, groupsToStore - group);
    const int64_t got = file.Read(buffer.data(), wanted * kGroupBytes) / kGroupBytes;
    for (int64_t g = 0; g < got; ++g, ++group) {
      const uint8_t* bytes = buffer.data() + g * kGroupBytes;
      for (int k = 0; k < 4; ++k) {
        const int64_t index = group * 4 + k;
        if (index >= stored) break;
        const uint8_t exponentByte = bytes[k / 2];
        const int exponent = k % 2 == 0 ? LowNibble(exponentByte) : HighNibble(exponentByte);
        int mantissa = static_cast<int16_t>(bytes[2 + 2 * k] | (bytes[3 + 2 * k] << 8));
        if (mantissa < 0) ++mantissa;
        target[index] = std::ldexp(static_cast<float>(mantissa), exponent) * scale;
      }
    }
    if (got < wanted) return;
  }
  file.Skip((groups - groupsToStore) * kGroupBytes);
}

struct SampleLayout {
  SampleEncoding encoding;
  int bytesPerSample;
};

bool LayoutOfCode(int32_t code, SampleLayout& layout) {
  switch (code) {
    case 1:
      layout = {SampleEncoding::kInt16, 2};
      return true;
    case 2:
      layout = {SampleEncoding::kInt32, 4};
      return true;
    case 4:
      layout = {SampleEncoding::kFloat32, 4};
      return true;
    case 5:
      layout = {SampleEncoding::kFloat64, 8};
      return true;
    default:
      return false;
  }
}

// The bytes the data block's samples take, which the search for the next trace counts on from.
int64_t SampleBytes(int32_t code, int64_t sampleCount) {
  SampleLayout layout{};
  if (LayoutOfCode(code, layout)) return sampleCount * layout.bytesPerSample;
  if (code == 3) return sampleCount / 4 * 10;
  return 0;
}

}  // namespace

bool Seg2PointsPastTheEnd(const Seg2ReaderState& state, int found, int64_t fileSize) {
  const auto& pointers = state.tracePointers;
  return std::any_of(
      pointers.begin() + std::min<size_t>(std::max(found, 0), pointers.size()), pointers.end(),
      [fileSize](int64_t pointer) { return pointer + kTraceDescriptorFixedBytes > fileSize; });
}

bool ReadSeg2FileDescriptor(BinaryInput& file, const Seg2Options& options, Seg2ReaderState& state,
                            int32_t& traceCount, LoadReport& report) {
  TimeUnit = "ms";  // every file states its own units
  uint16_t identifier = 0;
  uint16_t word = 0;
  ReadWordSwapped(identifier, file, false);
  ReadWordSwapped(word, file, false);  // revision
  uint16_t pointerBytes = 0;
  ReadWordSwapped(pointerBytes, file, false);
  ReadWordSwapped(word, file, false);
  traceCount = word;
  std::array<uint8_t, kFileDescriptorStringsOffset - kFileDescriptorFieldsOffset> fields{};
  file.Read(fields.data(), static_cast<int64_t>(fields.size()));
  state.Seg2TerminatorSize = fields[0];
  state.firstTerminator = fields[1];
  state.secondTerminator = fields[2];
  state.tracePointers.clear();
  const int64_t pointers = std::min<int64_t>({traceCount, pointerBytes / 4, kMaxTracePointers});
  for (int64_t i = 0; i < pointers && !file.Eof(); ++i) {
    int32_t pointer = 0;
    ReadLongIntSwapped(pointer, file, false);
    state.tracePointers.push_back(static_cast<uint32_t>(pointer));
  }
  file.Seek(kFileDescriptorStringsOffset + pointerBytes);

  const int64_t counterLimit =
      options.controlFormat ? pointerBytes + kControlledFormatSlack : kMaxFileDescriptorCount;
  // A file that names itself SEG-2 and ends before its strings, or before the first trace its
  // pointers give, was caught while it was written; any other file without a trace is of
  // another format, or needs another byte order.
  bool cutInsideHeader = file.Size() < kFileDescriptorStringsOffset + pointerBytes ||
                         (!state.tracePointers.empty() && state.tracePointers[0] > file.Size());
  int64_t counter = 0;
  for (;;) {
    const Seg2String string = ReadSeg2String(file, options, state);
    const bool wellFormed = string == Seg2String::kWellFormed;
    cutInsideHeader = cutInsideHeader || string == Seg2String::kCut;
    if (!wellFormed &&
        ScanForTraceMark(file, counter, kMaxBytesBeforeFirstTrace + 1) != ScanEnd::kMark) {
      if (identifier == kFileDescriptorIdentifier && cutInsideHeader) {
        report.Add(LoadProblem::kDamaged, kCutFileHeaderMessage);
      } else {
        report.Add(LoadProblem::kWrongFormat, kNoTraceFoundMessage);
      }
      return false;
    }
    ++counter;
    if (counter > counterLimit) {
      report.Add(LoadProblem::kWrongFormat, kHeaderCheckFailedMessage);
      return false;
    }
    if (!wellFormed) return true;
  }
}

Seg2Descriptor ReadSeg2TraceDescriptor(BinaryInput& file, const Seg2Options& options,
                                       Seg2ReaderState& state, int32_t& sampleCount,
                                       float& timeIncrement, float& timeDelay, LoadReport& report) {
  sampleCount = 0;
  timeDelay = 0.0f;
  state.Seg2DescalingFactor = 1.0f;
  state.Seg2StackCount = 1.0f;
  file.TakeIoError();  // what went before belongs to the previous block

  int16_t blockSizeWord = 0;
  int32_t samples = 0;
  ReadSmallIntSwapped(blockSizeWord, file, false);
  ReadLongIntSwapped(state.Seg2DataBlockSize, file, false);
  ReadLongIntSwapped(samples, file, false);
  std::array<uint8_t, 20> fields{};
  file.Read(fields.data(), static_cast<int64_t>(fields.size()));
  state.DataFormatCode = fields[0];
  if (file.TakeIoError()) return Seg2Descriptor::kCut;
  if (samples < 0) {
    report.Add(LoadProblem::kDamaged, kTraceHeaderMessage);
    return Seg2Descriptor::kFailed;
  }
  sampleCount = samples;

  const int64_t blockSize = blockSizeWord;
  const int64_t terminatorSize = state.Seg2TerminatorSize;
  int64_t counter = kTraceDescriptorFixedBytes;
  if (counter == blockSize) return Seg2Descriptor::kRead;  // a descriptor without strings
  bool skipRest = false;
  std::string text;
  for (;;) {
    if (counter > blockSize - 2 || skipRest) {
      uint8_t byte = 0;
      file.ReadByte(byte);
      ++counter;
    } else {
      int16_t length = 0;
      ReadSmallIntSwapped(length, file, false);
      counter += 2;
      if (options.ignoreStringLength && length == 0 && counter <= blockSize - 2) {
        text = ReadNulTerminatedText(file, counter, blockSize);
        skipRest = ApplyTraceDescriptorString(text, state, timeIncrement, timeDelay);
      } else if (length > 0 && counter < blockSize && length + counter - 2 <= blockSize) {
        const int64_t textBytes = std::max<int64_t>(length - 2 - terminatorSize, 0);
        ReadStringText(file, textBytes, text);
        skipRest = ApplyTraceDescriptorString(text, state, timeIncrement, timeDelay);
        file.Skip(terminatorSize);
        counter += textBytes + terminatorSize;
      }
    }
    if (file.TakeIoError()) {
      // Inside the block it declares, the descriptor runs across the end of the file; past it,
      // the block size was wrong and the scan met the end.
      if (counter <= blockSize) return Seg2Descriptor::kCut;
      report.Add(LoadProblem::kDamaged, kTraceHeaderMessage);
      return Seg2Descriptor::kFailed;
    }
    if (counter > kMaxTraceDescriptorBytes) {
      report.Add(LoadProblem::kDamaged, kHeaderCheckFailedMessage);
      return Seg2Descriptor::kFailed;
    }
    if (counter == blockSize) return Seg2Descriptor::kRead;
  }
}

TraceSamples ReadSeg2TraceData(BinaryInput& file, const Seg2Options& options,
                               const Seg2ReaderState& state, MeasureSingle& trace,
                               int32_t sampleCount) {
  const int64_t samples = std::max(sampleCount, 0);
  const int64_t dataEnd = file.Position() + SampleBytes(state.DataFormatCode, samples);
  TSingleDynArray& data = trace.TraceDataSingle;
  const int64_t capacity = data.empty() ? 0 : static_cast<int64_t>(data.size()) - 1;
  const int64_t stored = std::clamp<int64_t>(
      std::min({samples, int64_t{kMaxTraceSamples}, int64_t{NumberOfSamples}}), 0, capacity);

  const bool descaled = state.Seg2StackCount > 0 && state.Seg2DescalingFactor != 0;
  const float scale = descaled ? state.Seg2DescalingFactor / state.Seg2StackCount : 1.0f;
  float* target = data.empty() ? nullptr : data.data() + 1;
  SampleLayout layout{};
  int64_t nonFinite = 0;
  if (LayoutOfCode(state.DataFormatCode, layout)) {
    nonFinite = ReadSampleBlock(file, layout.encoding, false, target, stored, scale,
                                UnreadableSamples::kNonFinite)
                    .nonFinite;
    file.Skip((samples - stored) * layout.bytesPerSample);
  } else if (state.DataFormatCode == 3) {
    ReadCode3Samples(file, target, samples, stored, scale);
  } else if (stored > 0) {
    std::fill(target, target + stored, 0.0f);  // a format this reader does not know
  }

  int64_t counter = SampleBytes(state.DataFormatCode, samples);
  const int64_t limit = options.ignoreBlockSize ? std::numeric_limits<int64_t>::max()
                                                : int64_t{state.Seg2DataBlockSize} + 2;
  ScanForTraceMark(file, counter, limit);
  return {
      .stored = static_cast<int32_t>(stored), .cut = dataEnd > file.Size(), .nonFinite = nonFinite};
}

}  // namespace tembrix
