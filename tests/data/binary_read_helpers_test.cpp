/*
 * Checks the low-level binary readers: single bits and nibbles, bytes joined into words,
 * byte-swapped integer reads, the IBM float decoder, the narrowing of doubles to floats, and
 * ReadSampleBlock for each sample encoding. The fixture writes a test's bytes to a scratch file,
 * opens it through one BinaryFile and hands back the BinaryInput bound to that file. Tests that
 * open several files close the file before the next Open. Expected values are either worked out by
 * hand or written with ByteWriter in the byte order the reader is told to use.
 */
#include "data/readers/binary_read_helpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/readers/sample_block.h"
#include "tests/data/scratch_directory.h"
#include "tests/fixtures/byte_writer.h"
#include "vcl/core/binary_file.h"

namespace tembrix {
namespace {

class BinaryReadHelpers : public testing::Test {
 protected:
  // Rewrites data.bin and reopens file_, then returns the one input_ that reads through it, so
  // repeated calls in a test reuse the same input object.
  BinaryInput& Open(const std::string& bytes) {
    EXPECT_TRUE(file_.Open(scratch_.Write("data.bin", bytes)));
    return input_;
  }

  ScratchDirectory scratch_;
  BinaryFile file_;
  // Declared after file_, so it is built once file_ exists, since members are constructed in
  // declaration order.
  BinaryInput input_{file_};
};

TEST(BinaryBits, GivesAndSetsSingleBitsAndNibbles) {
  EXPECT_EQ(GetBit(0x80, 7), 1);
  EXPECT_EQ(GetBit(0x80, 6), 0);
  // Index 8 lies past the byte's eight bits and reads as 0.
  EXPECT_EQ(GetBit(0x80, 8), 0);
  uint8_t b = 0xFF;
  SetBit(b, 2, 3);  // a value above 1 clears
  // 0xFF with bit 3 (0x08) cleared.
  EXPECT_EQ(b, 0xF7);
  SetBit(b, 1, 3);
  EXPECT_EQ(b, 0xFF);
  EXPECT_EQ(LowNibble(0xA5), 5);
  EXPECT_EQ(HighNibble(0xA5), 10);
  // The first byte is the high one: 1 * 256 + 2 = 258, and BytesToLongWord keeps that order across
  // four bytes.
  EXPECT_EQ(BytesToWord(1, 2), 258);
  EXPECT_EQ(BytesToLongWord(0x12, 0x34, 0x56, 0x78), 0x12345678u);
}

TEST_F(BinaryReadHelpers, ReadsWordsInEitherByteOrder) {
  // Fourteen bytes read in turn: two words, two 32-bit integers, one 16-bit integer.
  BinaryInput& in =
      Open(std::string("\x01\x02\x01\x02\xFF\xFF\xFF\xFE\xFF\xFF\xFF\xFE\xFF\xFE", 14));
  uint16_t word = 0;
  // With true the bytes are taken high first, 0x0102 = 258; with false they are reversed, 0x0201 =
  // 513.
  ReadWordSwapped(word, in, true);
  EXPECT_EQ(word, 258);
  ReadWordSwapped(word, in, false);
  EXPECT_EQ(word, 513);
  int32_t longInt = 0;
  ReadLongIntSwapped(longInt, in, true);
  EXPECT_EQ(longInt, -2);
  ReadLongIntSwapped(longInt, in, false);
  // Taken low byte first, FF FF FF FE is 0xFEFFFFFF, which as a signed 32-bit value is -16777217.
  EXPECT_EQ(longInt, -16777217);
  int16_t smallInt = 0;
  ReadSmallIntSwapped(smallInt, in, true);
  EXPECT_EQ(smallInt, -2);
  // All fourteen bytes existed, so no error is pending.
  EXPECT_FALSE(in.TakeIoError());
}

TEST_F(BinaryReadHelpers, AReadPastTheEndLeavesAPendingErrorUntilAsked) {
  BinaryInput& in = Open(std::string("\x07", 1));
  int32_t value = -1;
  ReadLongIntSwapped(value, in, false);
  EXPECT_EQ(value, 7);  // the missing bytes count as 0
  // The error is handed out once: taking it clears it.
  EXPECT_TRUE(in.TakeIoError());
  EXPECT_FALSE(in.TakeIoError());
}

// IBM single precision is a sign bit, a power of 16 biased by 64 in seven bits, and a 24-bit
// fraction below 1. For 42 64 00 00 the power is 2 and the fraction 0x64 / 256 = 0.390625, giving
// 0.390625 * 256 = 100; 3F 10 00 00 has power -1 and fraction 1/16, giving 1/256.
TEST(IbmFloat, DecodesSignExponentAndFraction) {
  struct Case {
    uint8_t bytes[4];
    double value;
  };
  const Case cases[] = {{{0xC1, 0x10, 0x00, 0x00}, -1.0},
                        {{0x42, 0x64, 0x00, 0x00}, 100.0},
                        {{0x00, 0x00, 0x00, 0x00}, 0.0},
                        {{0x7F, 0x00, 0x00, 0x00}, 0.0},  // no fraction, whatever the exponent
                        {{0x40, 0x80, 0x00, 0x00}, 0.5},
                        {{0x3F, 0x10, 0x00, 0x00}, 1.0 / 256.0}};
  for (const Case& c : cases) EXPECT_EQ(IBMFloatToReal(c.bytes), c.value);
}

TEST_F(BinaryReadHelpers, ReadsEverySampleEncodingInPlaceInEitherOrder) {
  // 300 and -32768 do not fit a signed byte, and -32768 is the lowest 16-bit value.
  const std::vector<double> values = {1.0, -2.0, 300.0, -32768.0, 0.0};
  struct Case {
    SampleEncoding encoding;
    bool bigEndian;
  };
  const Case cases[] = {
      {SampleEncoding::kInt8, false},   {SampleEncoding::kInt16, false},
      {SampleEncoding::kInt16, true},   {SampleEncoding::kInt32, false},
      {SampleEncoding::kInt32, true},   {SampleEncoding::kFloat32, false},
      {SampleEncoding::kFloat32, true}, {SampleEncoding::kFloat64, false},
      {SampleEncoding::kFloat64, true}, {SampleEncoding::kIbmFloat32, true},
  };
  for (const Case& c : cases) {
    ByteWriter bytes(c.bigEndian);
    std::vector<float> expected;
    for (double v : values) {
      // A signed byte cannot hold the larger values; it shows its own wrap-around instead.
      const double stored = c.encoding == SampleEncoding::kInt8 ? static_cast<int8_t>(v) : v;
      // As a signed byte 300 becomes 44 and -32768 becomes 0, the low byte of each.
      expected.push_back(static_cast<float>(stored));
      switch (c.encoding) {
        case SampleEncoding::kInt8:
          bytes.I8(static_cast<int8_t>(v));
          break;
        case SampleEncoding::kInt16:
          bytes.I16(static_cast<int16_t>(v));
          break;
        case SampleEncoding::kInt32:
          bytes.I32(static_cast<int32_t>(v));
          break;
        case SampleEncoding::kFloat32:
          bytes.F32(static_cast<float>(v));
          break;
        case SampleEncoding::kFloat64:
          bytes.F64(v);
          break;
        case SampleEncoding::kIbmFloat32:
          for (uint8_t b : IbmFloatBytes(v)) bytes.U8(b);
          break;
      }
    }
    BinaryInput& in = Open(bytes.Data());
    // The -9 marks any slot the read leaves untouched.
    std::vector<float> target(values.size(), -9.0f);
    // whole counts the samples read complete: all five here.
    EXPECT_EQ(ReadSampleBlock(in, c.encoding, c.bigEndian, target.data(), 5).whole, 5);
    EXPECT_EQ(target, expected) << static_cast<int>(c.encoding) << " " << c.bigEndian;
    // Closed so the next Open can reopen file_ on the next case's bytes.
    file_.Close();
  }
}

TEST_F(BinaryReadHelpers, SamplesPastTheEndOfTheFileAreZero) {
  for (SampleEncoding encoding : {SampleEncoding::kInt16, SampleEncoding::kFloat64}) {
    ByteWriter bytes;
    if (encoding == SampleEncoding::kInt16) {
      bytes.I16(5).I16(-6).U8(0x7F);  // two samples and half a third
    } else {
      bytes.F64(5.0).F64(-6.0).U8(0x7F);
    }
    BinaryInput& in = Open(bytes.Data());
    std::vector<float> target(6, -9.0f);
    // Only two samples are whole; the half sample and the three past the end come out as 0,
    // replacing the -9 marks.
    EXPECT_EQ(ReadSampleBlock(in, encoding, false, target.data(), 6).whole, 2);
    EXPECT_EQ(target, (std::vector<float>{5, -6, 0, 0, 0, 0}));
    file_.Close();
  }
}

// The block decoder puts IBM floats together from their bits; every exponent with fractions from
// the smallest to the largest, normalised or not, must give the very float of the sample-by-sample
// decoder, also where the result overflows or falls below the normal floats.
TEST_F(BinaryReadHelpers, IbmBlocksDecodeBitForBitAsSingleSamples) {
  // Fixed fractions at the edges: zero, the smallest, the largest, and either side of 0x100000,
  // the lowest fraction whose top hex digit is set.
  std::vector<uint32_t> fractions = {0, 1, 0x7, 0xFFF, 0x0FFFFF, 0x100000, 0x800000, 0xFFFFFF};
  // The rest come from a fixed multiply-and-add sequence wrapping in 32 bits, up to 40 fractions;
  // 2 signs * 128 exponents * 40 fractions give 10240 samples.
  for (uint32_t f = 0x1234; fractions.size() < 40; f = f * 2654435761u + 12345u) {
    fractions.push_back(f & 0xFFFFFF);
  }
  ByteWriter bytes(true);
  std::vector<float> expected;
  for (uint32_t sign = 0; sign <= 1; ++sign) {
    for (uint32_t exponent = 0; exponent < 128; ++exponent) {
      for (const uint32_t fraction : fractions) {
        // Sign in bit 31, exponent in bits 24 to 30, fraction in the low 24 bits; the bytes go out
        // high first, as the big-endian read expects.
        const uint32_t word = sign << 31 | exponent << 24 | fraction;
        const uint8_t wordBytes[4] = {static_cast<uint8_t>(word >> 24),
                                      static_cast<uint8_t>(word >> 16),
                                      static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
        for (const uint8_t b : wordBytes) bytes.U8(b);
        // The single-sample path decodes to double and then narrows, so where the value overflows
        // it gives the infinity NarrowToFloat gives.
        expected.push_back(NarrowToFloat(IBMFloatToReal(wordBytes)));
      }
    }
  }
  BinaryInput& in = Open(bytes.Data());
  std::vector<float> target(expected.size());
  const auto count = static_cast<int64_t>(target.size());
  ASSERT_EQ(ReadSampleBlock(in, SampleEncoding::kIbmFloat32, true, target.data(), count).whole,
            count);
  for (size_t i = 0; i < target.size(); ++i) {
    // Compared as bits, not with ==, so a zero of the wrong sign fails too.
    ASSERT_EQ(std::bit_cast<uint32_t>(target[i]), std::bit_cast<uint32_t>(expected[i])) << i;
  }
}

TEST_F(BinaryReadHelpers, UnreadableSamplesBecomeZeroAsAskedAndNoNumbersAreCounted) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Nine values: two blocks of four and one more, each with marks to clear.
  const std::vector<float> values = {1.5f,   -kInf, std::nanf(""), 2e20f, -1e20f,
                                     5e-21f, 0.0f,  -3.0f,         kInf};
  struct Case {
    UnreadableSamples unreadable;
    std::vector<float> expected;
  };
  // kNonFinite zeroes only the infinities and the NaN; kNonFiniteOrExtreme also zeroes 2e20, -1e20
  // and 5e-21, values very large or very small in size, while 0, 1.5 and -3 stay.
  const Case cases[] = {
      {UnreadableSamples::kNonFinite, {1.5f, 0, 0, 2e20f, -1e20f, 5e-21f, 0, -3.0f, 0}},
      {UnreadableSamples::kNonFiniteOrExtreme, {1.5f, 0, 0, 0, 0, 0, 0, -3.0f, 0}},
  };
  for (const Case& c : cases) {
    for (const bool bigEndian : {false, true}) {
      ByteWriter bytes(bigEndian);
      for (const float v : values) bytes.F32(v);
      BinaryInput& in = Open(bytes.Data());
      std::vector<float> target(values.size());
      const SampleBlockRead read =
          ReadSampleBlock(in, SampleEncoding::kFloat32, bigEndian, target.data(),
                          static_cast<int64_t>(target.size()), 1.0f, c.unreadable);
      EXPECT_EQ(target, c.expected) << static_cast<int>(c.unreadable) << " " << bigEndian;
      // Only the samples that are no numbers are counted for the notice, not the extremes.
      EXPECT_EQ(read.nonFinite, 3) << static_cast<int>(c.unreadable) << " " << bigEndian;
      file_.Close();
    }
  }
}

// Converting a double outside float's range to float is undefined in C++; NarrowToFloat gives the
// infinity of the same sign instead and lets NaN through.
TEST(NarrowToFloat, OverflowsToInfinityInsteadOfUndefinedBehaviour) {
  EXPECT_EQ(NarrowToFloat(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(0.5), 0.5f);
  EXPECT_TRUE(std::isnan(NarrowToFloat(std::nan(""))));
}

}  // namespace
}  // namespace tembrix
