// Reading a whole block of samples straight into a trace's float array: one read into the
// array's own memory and a conversion in place, so a long trace costs no second buffer and no
// call per sample.
#pragma once

#include <cstdint>

#include "data/readers/binary_read_helpers.h"

namespace tembrix {

// The longest trace the binary readers keep; samples beyond it are read past and dropped.
constexpr int32_t kMaxTraceSamples = 530000;

enum class SampleEncoding {
  kInt8,        // signed byte
  kInt16,       // two's complement
  kInt32,       // two's complement
  kFloat32,     // IEEE
  kFloat64,     // IEEE, rounded to float
  kIbmFloat32,  // IBM hexadecimal float; always big-endian
};

int SampleWidth(SampleEncoding encoding);

// Reads `count` samples into target[0 .. count - 1] as floats multiplied by `scale`, in the same
// pass. Samples that the file no longer holds are 0. Returns how many samples were read whole.
int64_t ReadSampleBlock(BinaryInput& file, SampleEncoding encoding, bool bigEndian, float* target,
                        int64_t count, float scale = 1.0f);

}  // namespace tembrix
