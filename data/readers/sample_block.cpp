#include "data/readers/sample_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace tembrix {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the decoders assume a little-endian host");

template <typename Word, bool BigEndian>
Word LoadWord(const unsigned char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (BigEndian) {
    if constexpr (sizeof(Word) == 2) word = __builtin_bswap16(word);
    if constexpr (sizeof(Word) == 4) word = __builtin_bswap32(word);
    if constexpr (sizeof(Word) == 8) word = __builtin_bswap64(word);
  }
  return word;
}

float DecodeInt8(const unsigned char* bytes) {
  return static_cast<float>(static_cast<int8_t>(bytes[0]));
}

template <bool BigEndian>
float DecodeInt16(const unsigned char* bytes) {
  return static_cast<float>(static_cast<int16_t>(LoadWord<uint16_t, BigEndian>(bytes)));
}

template <bool BigEndian>
float DecodeInt32(const unsigned char* bytes) {
  return static_cast<float>(static_cast<int32_t>(LoadWord<uint32_t, BigEndian>(bytes)));
}

template <bool BigEndian>
float DecodeFloat32(const unsigned char* bytes) {
  return std::bit_cast<float>(LoadWord<uint32_t, BigEndian>(bytes));
}

template <bool BigEndian>
float DecodeFloat64(const unsigned char* bytes) {
  return NarrowToFloat(std::bit_cast<double>(LoadWord<uint64_t, BigEndian>(bytes)));
}

// The value of an IBM float is its 24-bit fraction times 2^(4 (exponent - 64) - 24). The
// fraction converts to double exactly, and the power of two, between 2^-280 and 2^228, is put
// together from its bits and scales a double without loss; so the one rounding is the final one
// to float, as in IBMFloatToReal and NarrowToFloat, and no call per sample stops vectorising.
float DecodeIbmFloat32(const unsigned char* bytes) {
  const uint32_t word = LoadWord<uint32_t, true>(bytes);
  const uint64_t exponent = (word >> 24) & 0x7F;
  constexpr uint64_t kBiasedZeroPower = 1023 - 4 * 64 - 24;
  const double power = std::bit_cast<double>((4 * exponent + kBiasedZeroPower) << 52);
  const double magnitude = static_cast<double>(word & 0x00FFFFFF) * power;
  const float narrowed = magnitude > std::numeric_limits<float>::max()
                             ? std::numeric_limits<float>::infinity()
                             : static_cast<float>(magnitude);
  return (word & 0x80000000u) != 0 ? -narrowed : narrowed;
}

// Values that recorders write for samples they could not take (converters keep such marks).
constexpr float kHugeSample = 1e20f;
constexpr float kTinySample = 1e-20f;

// Written as selects without branches, so that a decoding loop stays one vectorised loop. Counts
// the samples that are no numbers in `nonFinite`, so that the user can be told.
template <UnreadableSamples Unreadable>
inline float Cleaned(float value, int64_t& nonFinite) {
  const float magnitude = std::fabs(value);
  if constexpr (Unreadable == UnreadableSamples::kNone) {
    return value;
  }
  nonFinite += !(magnitude <= std::numeric_limits<float>::max());
  if constexpr (Unreadable == UnreadableSamples::kNonFinite) {
    return magnitude <= std::numeric_limits<float>::max() ? value : 0.0f;
  } else {
    return magnitude < kHugeSample && magnitude >= kTinySample ? value : 0.0f;
  }
}

// Four samples in one register of the baseline instruction set, as floats and as their bits.
using FourFloats = float __attribute__((vector_size(16)));
using FourWords = uint32_t __attribute__((vector_size(16)));
using FourMasks = int32_t __attribute__((vector_size(16)));

// Cleaned for four samples at once: the same selects as masks; each lane of `nonFinite` counts
// its own.
template <UnreadableSamples Unreadable>
inline FourFloats CleanedLanes(FourFloats values, FourMasks& nonFinite) {
  if constexpr (Unreadable == UnreadableSamples::kNone) {
    return values;
  } else {
    const FourWords bits = std::bit_cast<FourWords>(values);
    const FourFloats magnitude = std::bit_cast<FourFloats>(bits & 0x7FFFFFFFu);
    const FourMasks finite = magnitude <= std::numeric_limits<float>::max();
    nonFinite += ~finite & 1;
    FourMasks kept;
    if constexpr (Unreadable == UnreadableSamples::kNonFinite) {
      kept = finite;
    } else {
      kept = (magnitude < kHugeSample) & (magnitude >= kTinySample);
    }
    return std::bit_cast<FourFloats>(bits & std::bit_cast<FourWords>(kept));
  }
}

// Big-endian IEEE floats where they lie, four at a time: the byte swap as shifts and masks (the
// byte shuffle is not in the baseline instruction set), so the loop runs in vector registers.
template <UnreadableSamples Unreadable>
void ConvertBigEndianFloats(float* target, int64_t whole, float scale, int64_t& nonFinite) {
  int64_t i = 0;
  FourMasks nonFiniteLanes = {0, 0, 0, 0};
  for (; i + 4 <= whole; i += 4) {
    FourWords words;
    std::memcpy(&words, target + i, sizeof words);
    words =
        (words << 24) | ((words << 8) & 0x00FF0000u) | ((words >> 8) & 0x0000FF00u) | (words >> 24);
    const FourFloats values =
        CleanedLanes<Unreadable>(std::bit_cast<FourFloats>(words) * scale, nonFiniteLanes);
    std::memcpy(target + i, &values, sizeof values);
  }
  nonFinite += nonFiniteLanes[0] + nonFiniteLanes[1] + nonFiniteLanes[2] + nonFiniteLanes[3];
  const auto* bytes = reinterpret_cast<const unsigned char*>(target);
  for (; i < whole; ++i) {
    target[i] = Cleaned<Unreadable>(DecodeFloat32<true>(bytes + 4 * i) * scale, nonFinite);
  }
}

using Decoder = float (*)(const unsigned char*);

// The raw samples stand in the first `whole` * Width bytes of `target`. Samples no wider than a
// float are converted where they lie: four-byte ones in order, narrower ones from the last to the
// first, so that no sample is overwritten before it has been decoded.
template <Decoder Decode, int Width, UnreadableSamples Unreadable>
void ConvertInPlace(float* target, int64_t whole, float scale, int64_t& nonFinite) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(target);
  int64_t count = 0;  // a local the loop can keep in a register
  if constexpr (Width == 4) {
    for (int64_t i = 0; i < whole; ++i) {
      target[i] = Cleaned<Unreadable>(Decode(bytes + 4 * i) * scale, count);
    }
  } else {
    for (int64_t i = whole - 1; i >= 0; --i) {
      target[i] = Cleaned<Unreadable>(Decode(bytes + Width * i) * scale, count);
    }
  }
  nonFinite += count;
}

template <int Width, bool BigEndian, UnreadableSamples Unreadable>
void ConvertIntegers(float* target, int64_t whole, float scale, int64_t& nonFinite) {
  if constexpr (Width == 2) {
    ConvertInPlace<&DecodeInt16<BigEndian>, 2, Unreadable>(target, whole, scale, nonFinite);
  } else {
    ConvertInPlace<&DecodeInt32<BigEndian>, 4, Unreadable>(target, whole, scale, nonFinite);
  }
}

template <UnreadableSamples Unreadable>
void ConvertNarrowSamples(SampleEncoding encoding, bool bigEndian, float* target, int64_t whole,
                          float scale, int64_t& nonFinite) {
  switch (encoding) {
    case SampleEncoding::kInt8:
      return ConvertInPlace<&DecodeInt8, 1, Unreadable>(target, whole, scale, nonFinite);
    case SampleEncoding::kInt16:
      return bigEndian ? ConvertIntegers<2, true, Unreadable>(target, whole, scale, nonFinite)
                       : ConvertIntegers<2, false, Unreadable>(target, whole, scale, nonFinite);
    case SampleEncoding::kInt32:
      return bigEndian ? ConvertIntegers<4, true, Unreadable>(target, whole, scale, nonFinite)
                       : ConvertIntegers<4, false, Unreadable>(target, whole, scale, nonFinite);
    case SampleEncoding::kFloat32:
      if (bigEndian) return ConvertBigEndianFloats<Unreadable>(target, whole, scale, nonFinite);
      // Little-endian IEEE floats already are what the array holds.
      if (scale != 1.0f || Unreadable != UnreadableSamples::kNone) {
        ConvertInPlace<&DecodeFloat32<false>, 4, Unreadable>(target, whole, scale, nonFinite);
      }
      return;
    case SampleEncoding::kIbmFloat32:
      return ConvertInPlace<&DecodeIbmFloat32, 4, Unreadable>(target, whole, scale, nonFinite);
    case SampleEncoding::kFloat64:
      return;
  }
}

// Samples wider than a float do not fit into the array before conversion; they pass through a
// small buffer instead.
template <UnreadableSamples Unreadable>
int64_t ReadThroughBuffer(BinaryInput& file, Decoder decode, int width, float* target,
                          int64_t count, float scale, int64_t& nonFinite) {
  std::array<unsigned char, 64 * 1024> buffer;
  const int64_t perChunk = static_cast<int64_t>(buffer.size()) / width;
  int64_t whole = 0;
  while (whole < count) {
    const int64_t wanted = std::min(perChunk, count - whole);
    const int64_t got = file.Read(buffer.data(), wanted * width) / width;
    for (int64_t i = 0; i < got; ++i) {
      target[whole + i] = Cleaned<Unreadable>(decode(buffer.data() + i * width) * scale, nonFinite);
    }
    whole += got;
    if (got < wanted) break;
  }
  return whole;
}

template <UnreadableSamples Unreadable>
int64_t ReadAndConvert(BinaryInput& file, SampleEncoding encoding, bool bigEndian, float* target,
                       int64_t count, float scale, int64_t& nonFinite) {
  const int width = SampleWidth(encoding);
  if (width > static_cast<int>(sizeof(float))) {
    return ReadThroughBuffer<Unreadable>(file,
                                         bigEndian ? &DecodeFloat64<true> : &DecodeFloat64<false>,
                                         width, target, count, scale, nonFinite);
  }
  const int64_t whole = file.Read(target, count * width) / width;
  ConvertNarrowSamples<Unreadable>(encoding, bigEndian, target, whole, scale, nonFinite);
  return whole;
}

}  // namespace

int SampleWidth(SampleEncoding encoding) {
  switch (encoding) {
    case SampleEncoding::kInt8:
      return 1;
    case SampleEncoding::kInt16:
      return 2;
    case SampleEncoding::kFloat64:
      return 8;
    case SampleEncoding::kInt32:
    case SampleEncoding::kFloat32:
    case SampleEncoding::kIbmFloat32:
      return 4;
  }
  return 4;
}

SampleBlockRead ReadSampleBlock(BinaryInput& file, SampleEncoding encoding, bool bigEndian,
                                float* target, int64_t count, float scale,
                                UnreadableSamples unreadable) {
  if (count <= 0) return {};
  SampleBlockRead read;
  switch (unreadable) {
    case UnreadableSamples::kNone:
      read.whole = ReadAndConvert<UnreadableSamples::kNone>(file, encoding, bigEndian, target,
                                                            count, scale, read.nonFinite);
      break;
    case UnreadableSamples::kNonFinite:
      read.whole = ReadAndConvert<UnreadableSamples::kNonFinite>(file, encoding, bigEndian, target,
                                                                 count, scale, read.nonFinite);
      break;
    case UnreadableSamples::kNonFiniteOrExtreme:
      read.whole = ReadAndConvert<UnreadableSamples::kNonFiniteOrExtreme>(
          file, encoding, bigEndian, target, count, scale, read.nonFinite);
      break;
  }
  std::fill(target + read.whole, target + count, 0.0f);
  return read;
}

std::string NonFiniteSamplesNotice(int64_t count) {
  return std::to_string(count) + (count == 1 ? " sample is" : " samples are") +
         " no number (NaN or infinite) and stored as 0";
}

}  // namespace tembrix
