/*
 * Checks ScanPlainNumber, which reads plain decimal notation from a character range into a float
 * or a double. It returns the end of what it took, or nullptr when it leaves the text to a general
 * parser. One test holds its results bit for bit against std::from_chars over edge cases and
 * random device-style texts. The other checks where the scan stops under each PlainNotation
 * setting.
 */
#include "data/readers/number_scan.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace tembrix {
namespace {

// A point is the decimal separator and exponents are accepted; this is the notation
// std::from_chars reads by default.
constexpr PlainNotation kPointAndExponent{.commaIsPoint = false, .exponent = true};

// The scan must give what std::from_chars gives, to the last bit, for every text it takes whole.
template <typename T>
void ExpectAsFromChars(const std::string& text) {
  T scanned{};
  const char* const last = text.data() + text.size();
  // The comparison is meaningful only if the scan took the whole text, so a shorter end fails
  // here.
  ASSERT_EQ(ScanPlainNumber(text.data(), last, kPointAndExponent, scanned), last) << text;
  T expected{};
  std::from_chars(text.data(), last, expected);
  using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
  // The comparison works on bit patterns, so -0 against 0 and a one-step rounding difference both
  // fail, where a float equality check would miss the first.
  EXPECT_EQ(std::bit_cast<Bits>(scanned), std::bit_cast<Bits>(expected)) << text;
}

TEST(NumberScan, GivesTheCorrectlyRoundedValueBitForBit) {
  // 16777217 is 2^24+1, which a float cannot hold, and 9007199254740993 is 2^53+1 for a double;
  // both test rounding to even. "1e-45" lies in float subnormals, and "0e999" is zero despite its
  // huge exponent.
  const std::vector<std::string> edges = {"0",
                                          "-0",
                                          "-0.000",
                                          "1.",
                                          ".5",
                                          "-.5",
                                          "16777216",
                                          "16777217",
                                          "16777219",
                                          "0.1",
                                          "1e10",
                                          "1e-10",
                                          "1e11",
                                          "1E+3",
                                          "12.5e-3",
                                          "3.4028235e38",
                                          "1e-45",
                                          "9007199254740993",
                                          "0.0000000000000000000000123",
                                          "123456789012345678901234",
                                          "00000000000000000000012.5",
                                          "0e999"};
  for (const std::string& text : edges) {
    ExpectAsFromChars<float>(text);
    ExpectAsFromChars<double>(text);
  }
  for (const std::string text :  // beyond a float's range
       {"4.9406564584124654e-324", "2.2250738585072011e-308", "1.7976931348623157e308"}) {
    ExpectAsFromChars<double>(text);
  }
  // Values as devices write them, of every width and magnitude.
  std::mt19937_64 random(20240307);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> magnitude(-12, 12);
  const char* const formats[] = {"%.6f", "%.4f", "%.9g", "%.17g", "%.3e", "%.12f"};
  char text[64];
  for (int i = 0; i < 60000; ++i) {
    // Magnitudes from 1e-12 to 1e12, signed.
    const double value = mantissa(random) * std::pow(10.0, magnitude(random));
    // The formats take turns, covering fixed, general and exponent forms with 3 to 17 digits.
    std::snprintf(text, sizeof text, formats[i % 6], value);
    ExpectAsFromChars<float>(text);
    ExpectAsFromChars<double>(text);
  }
}

TEST(NumberScan, EndsWhereThePlainNotationEnds) {
  struct Case {
    const char* text;
    PlainNotation notation;
    long end;  // characters taken; -1 for no plain number
    double value;
  };
  const std::vector<Case> cases = {
      {"1,5;2", {.commaIsPoint = true, .exponent = false}, 3, 1.5},
      {"1,5;2", kPointAndExponent, 1, 1.0},
      {"1.5e3 x", {.commaIsPoint = false, .exponent = false}, 3, 1.5},
      {"1.5e3 x", kPointAndExponent, 5, 1500.0},
      {"2.5.1", kPointAndExponent, 3, 2.5},
      {"1e", kPointAndExponent, -1, 0.0},  // the general way decides what such texts mean
      {"1e+", kPointAndExponent, -1, 0.0},
      {"+1", kPointAndExponent, -1, 0.0},
      {"-", kPointAndExponent, -1, 0.0},
      {".", kPointAndExponent, -1, 0.0},
      {"", kPointAndExponent, -1, 0.0},
      {"1e999", kPointAndExponent, -1, 0.0},  // no finite number
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    double value = 0.0;
    const char* const end =
        ScanPlainNumber(text.data(), text.data() + text.size(), c.notation, value);
    EXPECT_EQ(end == nullptr ? -1 : end - text.data(), c.end) << c.text;
    if (end != nullptr) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace tembrix
