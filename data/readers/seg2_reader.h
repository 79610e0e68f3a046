// SEG-2 seismograph files: a file descriptor block with header strings, then per trace a trace
// descriptor block with its own strings followed by the trace's data block. All numbers are
// little-endian. The load dispatcher calls ReadSeg2FileDescriptor once, then per trace
// ReadSeg2TraceDescriptor and ReadSeg2TraceData, and decides where each trace goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/load_result.h"
#include "data/readers/binary_read_helpers.h"
#include "data/readers/sample_block.h"
#include "data/vibration_funct.h"

namespace tembrix {

// The check boxes of the SEG-2 panel, which make the reader more or less tolerant.
struct Seg2Options {
  bool ignoreBlockSize = true;          // "ignore BlockSize": find the next trace by its mark only
  bool ignoreStringLength = false;      // "ignore StrLength": a length of 0 means a C string
  bool controlFormat = false;           // "control format": few junk bytes before the first trace
  bool ignoreStringTerminator = false;  // "ignore StrTerminator"
};

// What the reader keeps between its calls during one load.
struct Seg2ReaderState {
  uint8_t Seg2TerminatorSize = 0;
  uint8_t firstTerminator = 0;
  uint8_t secondTerminator = 0;
  int32_t DataFormatCode = 0;
  int32_t Seg2DataBlockSize = 0;
  float Seg2DescalingFactor = 1.0f;
  float Seg2StackCount = 1.0f;
  // Where the file descriptor says its traces start, as far as its pointer block and the file
  // hold them. The traces are found by their marks; a pointer only tells a file that ends before
  // a trace from one whose trace the search passed over.
  std::vector<int64_t> tracePointers;
};

// Whether one of the pointers from trace `found` + 1 on points to a trace descriptor that does
// not lie whole inside the file: the file ends before the traces it declares.
bool Seg2PointsPastTheEnd(const Seg2ReaderState& state, int found, int64_t fileSize);

// Reads the file descriptor and its strings into the header texts, the Start values,
// TimeIncrement, TimeUnit and NumberOfSamples, and leaves the file just behind the mark of the
// first trace descriptor. `traceCount` is the count the block declares. Returns false after
// adding one of its error messages to `report`.
bool ReadSeg2FileDescriptor(BinaryInput& file, const Seg2Options& options, Seg2ReaderState& state,
                            int32_t& traceCount, LoadReport& report);

// How reading a trace descriptor ended: read whole, failed inside the file (after adding one of
// its error messages to the report), or cut off by the end of the file, which says nothing yet.
enum class Seg2Descriptor { kRead, kFailed, kCut };

// Called just behind a trace descriptor's mark; leaves the file at the start of the data block.
// Sets `sampleCount`, `timeIncrement` and `timeDelay` from the block and its strings. A negative
// sample count fails.
Seg2Descriptor ReadSeg2TraceDescriptor(BinaryInput& file, const Seg2Options& options,
                                       Seg2ReaderState& state, int32_t& sampleCount,
                                       float& timeIncrement, float& timeDelay, LoadReport& report);

// Reads the data block of `sampleCount` samples into trace.TraceDataSingle[1..], storing no more
// than NumberOfSamples, 530000 and the array holds, scales them by the descaling factor over the
// stack count and leaves the file just behind the next trace's mark (or at its end). Returns how
// many samples it stored and whether the file ends inside the data block; the elements behind
// the stored samples are the caller's to clear, so that a long array is written once per load,
// and so are the trace's start and sample count, which the finishing of the load sets for every
// trace alike.
TraceSamples ReadSeg2TraceData(BinaryInput& file, const Seg2Options& options,
                               const Seg2ReaderState& state, MeasureSingle& trace,
                               int32_t sampleCount);

}  // namespace tembrix
