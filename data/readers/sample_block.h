// Reading a whole block of samples straight into a trace's float array: one read into the
// array's own memory and a conversion in place, so a long trace costs no second buffer and no
// call per sample.
#pragma once

#include <cstdint>
#include <string>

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

// What reading one trace's samples left: how many were stored, and whether the file ended before
// all the samples its headers declare (a file cut inside its data, which is no measurement).
struct TraceSamples {
  int32_t stored = 0;
  bool cut = false;
  int64_t nonFinite = 0;  // samples that were no numbers, stored as 0
};

// Which decoded values stand for a sample the recorder could not take, and become 0.
enum class UnreadableSamples {
  kNone,                // every value is kept
  kNonFinite,           // NaN and the infinities
  kNonFiniteOrExtreme,  // also magnitudes of 1e20 and more, or below 1e-20 (0 included)
};

struct SampleBlockRead {
  int64_t whole = 0;      // samples read whole
  int64_t nonFinite = 0;  // of them NaN or infinite, stored as 0 (none counted with kNone)
};

// Reads `count` samples into target[0 .. count - 1] as floats multiplied by `scale`, with the
// `unreadable` values zeroed, in the same pass. Samples that the file no longer holds are 0.
SampleBlockRead ReadSampleBlock(BinaryInput& file, SampleEncoding encoding, bool bigEndian,
                                float* target, int64_t count, float scale = 1.0f,
                                UnreadableSamples unreadable = UnreadableSamples::kNone);

// The notice of a load that stored `count` samples that are no numbers as 0.
std::string NonFiniteSamplesNotice(int64_t count);

}  // namespace tembrix
