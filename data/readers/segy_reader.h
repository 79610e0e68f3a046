// SEG-Y seismic files: a 3200-byte text header, a 400-byte binary header, then traces of a
// 240-byte trace header followed by the samples. The headers are read in the order of
// SegyHeaderSwapBytes, the samples in the order of SwapBytes (set means big-endian).
#pragma once

#include <cstdint>

#include "data/load_result.h"
#include "data/readers/binary_read_helpers.h"
#include "data/readers/sample_block.h"
#include "data/vibration_funct.h"

namespace tembrix {

inline constexpr const char* kSegySizeMismatchMessage =
    "the file size does not match the trace headers - the samples may be misread";

// What the binary file header says about every trace.
struct SegyFileHeader {
  int32_t sampleCount = 0;  // samples per trace
  int32_t DataFormatCode = 0;
  int32_t extendedTextHeaders = 0;  // 3200-byte text headers behind the binary header
  int32_t tracesPerEnsemble = 0;    // 0: not given
};

// Reads past the 3200-byte text header, whose text nothing uses.
void ReadSegyTextHeader(BinaryInput& file);

// Reads the binary header from the current position in the order of `headerSwap` and sets
// TimeIncrement (ms) and NumberOfSamples (at most 530000). Accepts 1 to 160000 samples and
// format codes 0 to 100. When it does not accept the header it inverts `headerSwap` silently
// if `toggleOnError`, otherwise adds the header message to `report`; then it returns false.
bool ReadSegyBinaryHeader(BinaryInput& file, bool& headerSwap, bool toggleOnError,
                          SegyFileHeader& header, LoadReport& report);

// The whole header sequence of a load: text and binary header, one silent retry in the other
// byte order, SwapBytes following a byte order that the retry found, the sample interval check
// and the extended text headers. Leaves the file at the first trace header. Returns false after
// adding its error message to `report`.
bool ReadSegyFileHeaders(BinaryInput& file, SegyFileHeader& header, LoadReport& report);

// Reads one trace at the current position into trace.TraceDataSingle[1..], storing no more than
// NumberOfSamples, 530000 and the array holds; for trace 1 fills HeaderDate, HeaderTime and the
// Start values from the trace header, and adds a notice to `report` when traces of trace 1's
// length do not tile the rest of the file. Returns how many samples it stored, the elements
// behind them being the caller's to clear, and whether the file ends inside the trace.
TraceSamples ReadSegyTrace(BinaryInput& file, MeasureSingle& trace, const SegyFileHeader& header,
                           int32_t traceNo, LoadReport& report);

}  // namespace tembrix
