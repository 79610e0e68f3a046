// Words, bits and IBM floats as the binary readers take them from a data file. A swap flag set
// means the file's multi-byte numbers are big-endian, clear means little-endian.
#pragma once

#include <cstdint>

#include "vcl/core/binary_file.h"

namespace tembrix {

// The message of a SEG-2 or SEG-Y header that does not hold together.
inline constexpr const char* kHeaderCheckFailedMessage =
    "error during checking fileheader values - please check format";

// The data file as the binary readers see it: reads never fail loudly, but one that meets the end
// of the file leaves a pending I/O error until a reader asks for it, so a descriptor reader can
// tell a block that ran out of file from one that was read whole.
class BinaryInput {
 public:
  explicit BinaryInput(BinaryFile& file) : file_(file) {}

  // Copies up to `count` bytes and returns how many arrived; the rest of `destination` is left
  // as it was.
  int64_t Read(void* destination, int64_t count);
  // Reads one byte; at the end of the file `value` becomes 0 and false comes back.
  bool ReadByte(uint8_t& value);
  void Seek(int64_t position) { file_.Seek(position); }
  // Moves forward by `count` bytes, stopping at the end of the file.
  void Skip(int64_t count);
  int64_t Position() const { return file_.Position(); }
  int64_t Size() const { return file_.Size(); }
  bool Eof() const { return file_.Eof(); }
  // The pending I/O error; asking clears it.
  bool TakeIoError();

 private:
  BinaryFile& file_;
  bool ioError_ = false;
};

int GetBit(uint8_t b, int n);               // bit n (0 = least significant); 0 for n > 7
void SetBit(uint8_t& b, int value, int n);  // a value above 1 counts as 0
uint8_t LowNibble(uint8_t b);
uint8_t HighNibble(uint8_t b);
uint16_t BytesToWord(uint8_t hi, uint8_t lo);  // hi * 256 + lo
uint32_t BytesToLongWord(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);

// Bytes that lie beyond the end of the file count as 0.
void ReadLongIntSwapped(int32_t& value, BinaryInput& file, bool swap);
void ReadWordSwapped(uint16_t& value, BinaryInput& file, bool swap);
void ReadSmallIntSwapped(int16_t& value, BinaryInput& file, bool swap);

// An IBM System/360 single-precision hexadecimal float, its four bytes in file order (sign and
// excess-64 exponent first, then the 24-bit fraction): fraction * 16^(exponent - 64), exact.
double IBMFloatToReal(const uint8_t bytes[4]);

// A double rounded to float the way the hardware rounds: values beyond the float range become
// infinities instead of undefined behaviour.
float NarrowToFloat(double value);

}  // namespace tembrix
