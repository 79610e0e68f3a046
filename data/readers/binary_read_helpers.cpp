/*
 * Implements the byte-level helpers of the binary readers. BinaryInput wraps a BinaryFile and
 * turns any short read into a pending I/O error, which stays set until TakeIoError hands it out
 * and clears it. The free functions build words from bytes in the order the swap flag picks, and
 * convert IBM hexadecimal floats to doubles.
 */
#include "data/readers/binary_read_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tembrix {

int64_t BinaryInput::Read(void* destination, int64_t count) {
  if (count <= 0) return 0;
  const int64_t got = file_.Read(destination, count);
  // The flag survives later successful reads, so one check after a whole block catches a short
  // read anywhere inside it.
  if (got < count) ioError_ = true;
  return got;
}

bool BinaryInput::ReadByte(uint8_t& value) {
  value = 0;
  return Read(&value, 1) == 1;
}

void BinaryInput::Skip(int64_t count) {
  if (count <= 0) return;
  // Clamped to the bytes left: at 90 in a 100-byte file, Skip(30) seeks to 100. From a position
  // already past the end it stays put.
  file_.Seek(Position() + std::min(count, std::max<int64_t>(Size() - Position(), 0)));
}

bool BinaryInput::TakeIoError() {
  const bool pending = ioError_;
  ioError_ = false;
  return pending;
}

int GetBit(uint8_t b, int n) { return n >= 0 && n <= 7 ? (b >> n) & 1 : 0; }

void SetBit(uint8_t& b, int value, int n) {
  if (n < 0 || n > 7) return;
  const auto mask = static_cast<uint8_t>(1u << n);
  b = value == 1 ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b & ~mask);
}

uint8_t LowNibble(uint8_t b) { return b & 0x0F; }

uint8_t HighNibble(uint8_t b) { return b >> 4; }

uint16_t BytesToWord(uint8_t hi, uint8_t lo) { return static_cast<uint16_t>(hi * 256 + lo); }

uint32_t BytesToLongWord(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
  return (uint32_t{b1} << 24) | (uint32_t{b2} << 16) | (uint32_t{b3} << 8) | b4;
}

void ReadLongIntSwapped(int32_t& value, BinaryInput& file, bool swap) {
  uint8_t b[4] = {};
  file.Read(b, 4);
  // With swap, b[0] is most significant: bytes 00 00 01 02 give 258. Bytes not read stay 0 because
  // b starts zeroed.
  const uint32_t word =
      swap ? BytesToLongWord(b[0], b[1], b[2], b[3]) : BytesToLongWord(b[3], b[2], b[1], b[0]);
  value = static_cast<int32_t>(word);
}

void ReadWordSwapped(uint16_t& value, BinaryInput& file, bool swap) {
  uint8_t b[2] = {};
  file.Read(b, 2);
  value = swap ? BytesToWord(b[0], b[1]) : BytesToWord(b[1], b[0]);
}

void ReadSmallIntSwapped(int16_t& value, BinaryInput& file, bool swap) {
  uint16_t word = 0;
  ReadWordSwapped(word, file, swap);
  value = static_cast<int16_t>(word);
}

double IBMFloatToReal(const uint8_t bytes[4]) {
  const int exponent = bytes[0] & 0x7F;
  const uint32_t fraction = BytesToLongWord(0, bytes[1], bytes[2], bytes[3]);
  // For bytes 41 10 00 00 the exponent is 65 and the fraction is 2^20, so ldexp(2^20, 4*1-24)
  // gives 1.0.
  const double magnitude = std::ldexp(static_cast<double>(fraction), 4 * (exponent - 64) - 24);
  return (bytes[0] & 0x80) != 0 ? -magnitude : magnitude;
}

float NarrowToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // NaN fails both tests and passes through the cast as NaN.
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace tembrix
