#include "data/readers/sample_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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

float DecodeIbmFloat32(const unsigned char* bytes) { return NarrowToFloat(IBMFloatToReal(bytes)); }

using Decoder = float (*)(const unsigned char*);

// The raw samples stand in the first `whole` * Width bytes of `target`. Samples no wider than a
// float are converted where they lie: four-byte ones in order, narrower ones from the last to the
// first, so that no sample is overwritten before it has been decoded.
template <Decoder Decode, int Width>
void ConvertInPlace(float* target, int64_t whole, float scale) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(target);
  if constexpr (Width == 4) {
    for (int64_t i = 0; i < whole; ++i) target[i] = Decode(bytes + 4 * i) * scale;
  } else {
    for (int64_t i = whole - 1; i >= 0; --i) target[i] = Decode(bytes + Width * i) * scale;
  }
}

template <int Width, bool BigEndian>
void ConvertIntegers(float* target, int64_t whole, float scale) {
  if constexpr (Width == 2) ConvertInPlace<&DecodeInt16<BigEndian>, 2>(target, whole, scale);
  if constexpr (Width == 4) ConvertInPlace<&DecodeInt32<BigEndian>, 4>(target, whole, scale);
}

void ConvertNarrowSamples(SampleEncoding encoding, bool bigEndian, float* target, int64_t whole,
                          float scale) {
  switch (encoding) {
    case SampleEncoding::kInt8:
      return ConvertInPlace<&DecodeInt8, 1>(target, whole, scale);
    case SampleEncoding::kInt16:
      return bigEndian ? ConvertIntegers<2, true>(target, whole, scale)
                       : ConvertIntegers<2, false>(target, whole, scale);
    case SampleEncoding::kInt32:
      return bigEndian ? ConvertIntegers<4, true>(target, whole, scale)
                       : ConvertIntegers<4, false>(target, whole, scale);
    case SampleEncoding::kFloat32:
      if (bigEndian) return ConvertInPlace<&DecodeFloat32<true>, 4>(target, whole, scale);
      // Little-endian IEEE floats already are what the array holds.
      if (scale != 1.0f) ConvertInPlace<&DecodeFloat32<false>, 4>(target, whole, scale);
      return;
    case SampleEncoding::kIbmFloat32:
      return ConvertInPlace<&DecodeIbmFloat32, 4>(target, whole, scale);
    case SampleEncoding::kFloat64:
      return;
  }
}

// Samples wider than a float do not fit into the array before conversion; they pass through a
// small buffer instead.
int64_t ReadThroughBuffer(BinaryInput& file, Decoder decode, int width, float* target,
                          int64_t count, float scale) {
  std::array<unsigned char, 64 * 1024> buffer;
  const int64_t perChunk = static_cast<int64_t>(buffer.size()) / width;
  int64_t whole = 0;
  while (whole < count) {
    const int64_t wanted = std::min(perChunk, count - whole);
    const int64_t got = file.Read(buffer.data(), wanted * width) / width;
    for (int64_t i = 0; i < got; ++i) {
      target[whole + i] = decode(buffer.data() + i * width) * scale;
    }
    whole += got;
    if (got < wanted) break;
  }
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

int64_t ReadSampleBlock(BinaryInput& file, SampleEncoding encoding, bool bigEndian, float* target,
                        int64_t count, float scale) {
  if (count <= 0) return 0;
  const int width = SampleWidth(encoding);
  int64_t whole = 0;
  if (width > static_cast<int>(sizeof(float))) {
    whole = ReadThroughBuffer(file, bigEndian ? &DecodeFloat64<true> : &DecodeFloat64<false>, width,
                              target, count, scale);
  } else {
    whole = file.Read(target, count * width) / width;
    ConvertNarrowSamples(encoding, bigEndian, target, whole, scale);
  }
  std::fill(target + whole, target + count, 0.0f);
  return whole;
}

}  // namespace tembrix
