// Binary files whose layout the user describes: a file header, then X, Y and Z one after the
// other, each behind a trace header of its own and holding NumberOfSamples values of one type,
// little-endian, without scaling.
#pragma once

#include <cstdint>
#include <string>

#include "data/load_result.h"
#include "data/readers/binary_read_helpers.h"

namespace tembrix {

// The texts of the free-format panel's edits and its sample type.
struct FreeFormatSettings {
  std::string fileHeaderBytes;   // FileHeaderEdit
  std::string traceHeaderBytes;  // TraceHeaderEdit
  std::string timeIncrement;     // TimeIncrementEdit, milliseconds
  std::string sampleNumber;      // SampleNumberEdit
  int sampleType = 0;            // FreeBitGroup: "16 bit", "32 bit", "32 bit FP", "64 bit FP"
};

// The layout of one load, taken from the panel.
struct FreeFormLayout {
  int32_t samples = 0;         // per component
  float timeIncrement = 0.0f;  // milliseconds
  int sampleType = 0;
};

// Takes FreeFileHeaderBytes and FreeTraceHeaderBytes from the header edits, then the sample
// count (rounded, halves to even) and the interval; an edit that is empty or holds only "-" or
// "," (the header edits also ".") keeps the value in force. A count outside 1 to 530000 or an
// interval that is not above 0 is refused: false comes back after the error is added to `report`.
// A text that is no number raises EConvertError.
bool TakeFreeFormLayout(const FreeFormatSettings& settings, FreeFormLayout& layout,
                        LoadReport& report);

// Reads the three components of the open file into XTrace, YTrace and ZTrace and finishes the
// record with the layout's NumberOfSamples and TimeIncrement. Headers are skipped by seeking,
// whatever their size; headers that end past the end of the file are refused, changing nothing,
// and false comes back after the error is added to `report`. A file too short for the layout is
// refused the same way, leaving an empty record.
bool ReadFreeFormFile(BinaryInput& file, const FreeFormLayout& layout, LoadReport& report);

}  // namespace tembrix
