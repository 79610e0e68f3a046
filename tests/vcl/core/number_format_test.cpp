/*
 * Tests the routines that turn numbers into text for the program's files and tables. Exact cases
 * pin rounding, clamping and the framework's float formats; randomized tests compare the
 * scaled-integer and four-decimal writers with an exact decimal expansion of each double, rounded
 * and written by the reference functions, so any disagreement shows as a concrete value, precision
 * and width. Fixed seeds make each run check the same values, and a last case shows the output
 * does not follow the process locale.
 */
#include "vcl/core/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "tests/vcl/core/test_support.h"
#include "vcl/core/decimal_digits.h"
#include "vcl/core/four_decimal_column.h"

namespace tembrix {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Round, HalvesGoToTheEvenNeighbour) {
  // Halves go to the even neighbour; 4503599627370497 is above 2^52, where each double is already
  // whole, so it passes unchanged; beyond the int64 range, and for infinity, the result saturates,
  // and NaN gives 0.
  const std::pair<double, int64_t> cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {2.4999999, 2},
      {2.5000001, 3},
      {-2.6, -3},
      {4503599627370497.0, 4503599627370497},
      {1e300, std::numeric_limits<int64_t>::max()},
      {-1e300, std::numeric_limits<int64_t>::min()},
      {kNaN, 0},
      {kInf, std::numeric_limits<int64_t>::max()},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Round(value), expected);
  }
}

TEST(Trunc, CutsTowardZeroAndClamps) {
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(-0.3), 0);
  // 1e19 lies beyond the largest int64, about 9.22e18, so it clamps.
  EXPECT_EQ(Trunc(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Trunc(-1e19), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Trunc(kNaN), 0);
}

// One row: value, format, precision in significant digits, a digits count whose use depends on the
// format, and the expected text.
struct FloatFormatCase {
  double value;
  TFloatFormat format;
  int precision;
  int digits;
  const char* text;
};

TEST(FloatToStrF, WritesTheFrameworkFormats) {
  using enum TFloatFormat;
  // Worked cases: 99999.5 at precision 5 rounds to 100000, six digits, so General switches to
  // "1E5"; 123456.789 at precision 6 rounds to 123457 before the two decimals are added as zeros;
  // 1234567 needs seven integer digits, more than 6, and falls back to exponent form.
  const FloatFormatCase cases[] = {
      // General: shortest form, exponent from `precision` digits before the point or below 1e-5.
      {0.1, ffGeneral, 15, 0, "0.1"},
      {1e20, ffGeneral, 15, 0, "1E20"},
      {1e-7, ffGeneral, 15, 0, "1E-7"},
      {2500, ffGeneral, 7, 0, "2500"},
      {123.456789, ffGeneral, 7, 0, "123.4568"},
      {1, ffGeneral, 7, 0, "1"},
      {0, ffGeneral, 15, 0, "0"},
      {-0.0, ffGeneral, 15, 0, "0"},
      {1e14, ffGeneral, 15, 0, "100000000000000"},
      {1e15, ffGeneral, 15, 0, "1E15"},
      {1e-5, ffGeneral, 15, 0, "0.00001"},
      {0.000012345, ffGeneral, 15, 0, "0.000012345"},
      {0.0000012345, ffGeneral, 15, 0, "1.2345E-6"},
      {-123456789, ffGeneral, 7, 0, "-1.234568E8"},
      {99999.5, ffGeneral, 5, 0, "1E5"},
      {9.99999, ffGeneral, 3, 0, "10"},
      {1e20, ffGeneral, 15, 3, "1E020"},
      {0.125, ffGeneral, 2, 0, "0.13"},
      {-0.125, ffGeneral, 2, 0, "-0.13"},
      // Exponent: all `precision` digits and a signed exponent of at least `digits` digits.
      {1234.5, ffExponent, 4, 2, "1.235E+03"},
      {0, ffExponent, 3, 2, "0.00E+00"},
      {-0.00012345, ffExponent, 3, 0, "-1.23E-4"},
      {1, ffExponent, 1, 0, "1E+0"},
      // Fixed: rounded once, at the first of the two limits.
      {0.125, ffFixed, 15, 2, "0.13"},
      {2.675, ffFixed, 15, 2, "2.67"},
      {-0.125, ffFixed, 15, 2, "-0.13"},
      {-0.001, ffFixed, 15, 2, "0.00"},
      {1.005, ffFixed, 15, 2, "1.00"},
      {0.9999, ffFixed, 15, 2, "1.00"},
      {4999 * 0.001, ffFixed, 6, 2, "5.00"},
      {123456.789, ffFixed, 6, 2, "123457.00"},
      {1234567, ffFixed, 6, 2, "1.23457E+6"},
      {0.5, ffFixed, 15, 0, "1"},
      {1e-10, ffFixed, 15, 4, "0.0000"},
      // Number: fixed with thousands separators.
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5, ffNumber, 15, 0, "-1,235"},
      {999, ffNumber, 15, 1, "999.0"},
      {1000, ffNumber, 15, 0, "1,000"},
      // Not numbers, in every format.
      {kNaN, ffGeneral, 15, 0, "NAN"},
      {kInf, ffFixed, 15, 2, "INF"},
      {-kInf, ffExponent, 15, 2, "-INF"},
  };
  for (const FloatFormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " format " << static_cast<int>(c.format) << " "
                                    << c.precision << " " << c.digits);
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text);
  }
}

TEST(FormatGeneral, KeepsAtMostTheGivenSignificantDigits) {
  // The argument is a count of significant digits: 0.1 + 0.2 is stored as 0.30000000000000004,
  // which 15 digits round away and 17 show.
  EXPECT_EQ(FormatGeneral(123.456789, 7), "123.4568");
  EXPECT_EQ(FormatGeneral(1, 7), "1");
  EXPECT_EQ(FormatGeneral(5000 * 0.5, 7), "2500");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, 15), "0.3");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, 17), "0.30000000000000004");
}

// ffFixed writes what rounding the exact decimal expansion writes, also where it takes the
// scaled-integer path: at the edge of the significant-digit limit, where a carry adds an integer
// digit, at true halves and beside them.
TEST(FloatToStrF, FixedAgreesWithTheExactExpansion) {
  // The reference: the exact expansion of the double, rounded once at whichever limit comes first,
  // precision significant digits or decimals places after the point (exponent plus decimals
  // digits), then exponent notation when the integer part has more digits than precision.
  auto check = [](double value, int precision, int decimals) {
    DecimalDigits exact = ExactDecimalDigits(value);
    RoundToDigits(exact, std::min(precision, exact.exponent + decimals));
    const std::string expected = exact.exponent > precision
                                     ? ExponentNotation(exact, {precision, 0, true})
                                     : FixedNotation(exact, decimals, false);
    ASSERT_EQ(FloatToStrF(value, TFloatFormat::ffFixed, precision, decimals), expected)
        << "value " << value << " precision " << precision << " decimals " << decimals;
  };
  std::mt19937_64 random(20261215);
  // Integers up to 2^40 over 1024 have at most ten fraction bits, so at small decimal counts many
  // are exact halves, and their two neighbours test each side of the tie.
  std::uniform_int_distribution<int64_t> units(-(int64_t{1} << 40), int64_t{1} << 40);
  for (int i = 0; i < 100000; ++i) {
    const int precision = 1 + static_cast<int>(random() % 18);
    const int count = static_cast<int>(random() % 13);
    const double tie = static_cast<double>(units(random)) / 1024.0;  // many exact halves
    // From about 10^-30 to 10^6 x 10^12: both sides of every limit a precision sets.
    const double spread = std::ldexp(tie, static_cast<int>(random() % 100) - 90);
    for (const double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, kInf), spread}) {
      check(value, precision, count);
    }
  }
  for (int precision = 1; precision <= 18; ++precision) {
    for (int count = 0; count <= std::min(precision + 1, 18); ++count) {
      // 10^(precision - count) is the smallest value whose integer part outgrows precision at
      // count decimals, and carry lies half a last-place unit below it, where rounding up adds the
      // extra digit: precision 3 with 1 decimal gives 100 and 99.95.
      const double limit = std::pow(10.0, precision - count);
      const double carry = limit - 0.5 * std::pow(10.0, -count);
      for (const double value : {limit, std::nextafter(limit, 0.0), -std::nextafter(limit, 0.0),
                                 carry, std::nextafter(carry, 0.0), -carry, 0.0, -0.0}) {
        check(value, precision, count);
      }
    }
  }
}

// Halves go away from zero here, unlike Round: 2.5 gives "3" where Round gives 2; a value that
// rounds to zero loses its minus sign.
TEST(FormatFixed, RoundsTheExactBinaryValueHalvesAwayFromZero) {
  const std::tuple<double, int, const char*> cases[] = {
      {0.125, 2, "0.13"},
      {2.675, 2, "2.67"},  // stored as 2.67499999...
      {-0.125, 2, "-0.13"},
      {-0.004, 2, "0.00"},
      {-0.0, 3, "0.000"},
      {1.5, 0, "2"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.49999999999999994, 0, "0"},
      {123.456, 4, "123.4560"},
      {9.99999, 4, "10.0000"},
      {1e-320, 3, "0.000"},
      {4503599627370495.5, 0, "4503599627370496"},  // a true half above 2^52
      {9007199254740993.0 * 2, 1, "18014398509481984.0"},
      {1e20, 2, "100000000000000000000.00"},
      {0.1, 25, "0.1000000000000000055511151"},
      {kNaN, 2, "NAN"},
      {-kInf, 2, "-INF"},
  };
  for (const auto& [value, decimals, text] : cases) {
    SCOPED_TRACE(testing::Message() << value << " with " << decimals);
    EXPECT_EQ(FormatFixed(value, decimals), text);
  }
}

// Tables keep tens of thousands of these texts: each holds about its own length.
TEST(FormatFixed, HoldsNoRoomItNeverUses) {
  for (const double value : {0.0, 1.5, -12345.678, 1e300}) {
    const std::string text = FormatFixed(value, 4);
    // For texts under 15 characters, such as "0.0000", up to 30 is allowed.
    EXPECT_LE(text.capacity(), std::max<size_t>(text.size(), 15) * 2) << value;
  }
}

TEST(FormatFixedWidth, RightAlignsAndGrowsWhenTooLong) {
  // The width is a minimum: "-12345.68" is nine characters, more than 5, and is written whole
  // without padding.
  EXPECT_EQ(FormatFixedWidth(1.5, 10, 4), "    1.5000");
  EXPECT_EQ(FormatFixedWidth(-12345.678, 5, 2), "-12345.68");
  EXPECT_EQ(FormatFixedWidth(kNaN, 6, 2), "   NAN");
  EXPECT_EQ(FormatFixedWidth(-0.00001, 8, 2), "    0.00");
  // Decimals are capped at kMaxFixedDecimals: the most negative double gives a sign, 309 integer
  // digits, a point and the capped decimals, and 1000 requested decimals give only
  // kMaxFixedDecimals zeros.
  EXPECT_EQ(FormatFixedWidth(-1.7976931348623157e308, 0, kMaxFixedDecimals).size(),
            1 + 309 + 1 + kMaxFixedDecimals);
  EXPECT_EQ(FormatFixedWidth(1, 0, 1000), "1." + std::string(kMaxFixedDecimals, '0'));
}

// The scaled-integer path of AppendFixedWidth must agree with the exact decimal expansion for
// every value it takes, true halves and values just beside them included, also where it pads.
TEST(AppendFixedWidth, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 17);
  std::uniform_int_distribution<int> decimals(0, 12);
  std::uniform_int_distribution<int> widths(0, 40);
  std::uniform_int_distribution<int64_t> units(-(int64_t{1} << 40), int64_t{1} << 40);
  // The expected text is the exact expansion rounded at count decimals and padded on the left with
  // spaces to width; AppendFixedWidth writes into the caller's buffer and returns its length.
  auto check = [](double value, int count, int width) {
    DecimalDigits exact = ExactDecimalDigits(value);
    RoundToDecimals(exact, count);
    std::string expected = FixedNotation(exact, count, false);
    if (expected.size() < static_cast<size_t>(width))
      expected.insert(0, width - expected.size(), ' ');
    char out[64 + kFixedWidthReserve];
    const size_t length = AppendFixedWidth(out, value, width, count);
    ASSERT_EQ(std::string(out, length), expected)
        << "value " << value << " with " << count << " decimals in " << width;
  };
  for (int i = 0; i < 200000; ++i) {
    const int count = decimals(random);
    const int width = widths(random);
    const double tie = static_cast<double>(units(random)) / 1024.0;  // many exact halves
    check(tie, count, width);
    check(std::nextafter(tie, 0.0), count, width);
    check(std::nextafter(tie, kInf), count, width);
    check(mantissa(random) * std::pow(10.0, exponent(random)), count, width);
  }
  // The file writers' four decimals over the range their columns mostly hold.
  std::uniform_int_distribution<int64_t> smallUnits(-(int64_t{1} << 24), int64_t{1} << 24);
  // Values up to 8192 either way with eleven fraction bits, each with its two neighbours, at the
  // writers' four decimals in width 15 and a random width.
  for (int i = 0; i < 100000; ++i) {
    const double tie = static_cast<double>(smallUnits(random)) / 2048.0;
    for (const double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, kInf)}) {
      check(value, 4, 15);
      check(value, 4, widths(random));
    }
  }
  // Hand-picked edges: 0.00005 and 0.99995 sit at the fourth-decimal boundary, 9999.99995 may
  // carry into a fifth integer digit, -0.0 checks the sign of a zero result, and 1e-300 rounds to
  // zero.
  for (const double value : {0.0, -0.0, 0.00005, -0.00005, 0.5, -0.5, 1e-300, 4503599627370495.5,
                             2251799813685247.75, 9.999949999999999, 99999999.99995, 9999.99995,
                             -9999.99995, 9999.99994999, -999.5, 0.99995}) {
    for (const int count : {0, 1, 4, 10}) check(value, count, 15);
  }
}

// The writers' inline four-decimal columns write what AppendFixedWidth writes, for doubles and
// for floats, whose exact scaling comes from their bits: every exponent, subnormals, true halves
// (0.03125 x 10^4 = 312.5) and values beside them, both signs, and what does not fit the column.
TEST(AppendFourDecimals, WritesWhatAppendFixedWidthWrites) {
  // Both overloads must match AppendFixedWidth at four decimals; the float reaches
  // AppendFixedWidth widened to double, which is exact.
  auto check = [](float value, int width) {
    char expected[64 + kFixedWidthReserve];
    char written[64 + kFixedWidthReserve];
    const std::string text(expected, AppendFixedWidth(expected, value, width, 4));
    ASSERT_EQ(std::string(written, AppendFourDecimals(written, value, width)), text)
        << "float " << value << " in " << width;
    ASSERT_EQ(std::string(written, AppendFourDecimals(written, double{value}, width)), text)
        << "double " << value << " in " << width;
  };
  constexpr float kFloatInf = std::numeric_limits<float>::infinity();
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> widths(0, 20);
  for (int i = 0; i < 300000; ++i) {
    // Random 32-bit patterns read as floats reach every exponent, subnormals, infinities and NaNs.
    const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
    check(value, 15);
    check(value, widths(random));
  }
  for (int n = 0; n < 20000; ++n) {
    // (2n + 1)/32 times 10^4 is (2n + 1) x 312.5, so each value is an exact half at the fourth
    // decimal.
    const float tie = static_cast<float>(2 * n + 1) * 0.03125f;  // an odd number of 1/32
    for (const float value : {tie, -tie, std::nextafter(tie, 0.0f), std::nextafter(tie, 1e30f)}) {
      check(value, 15);
    }
  }
  // 8388608 is 2^23, from which floats hold no fraction; 1e-45f is the smallest subnormal and
  // 3.4028235e38f the largest float.
  for (const float value :
       {0.0f, -0.0f, 0.00005f, 0.03125f, -0.03125f, 9999.99995f, 8388608.0f, -8388607.5f, 1e-45f,
        3.4028235e38f, kFloatInf, -kFloatInf, std::numeric_limits<float>::quiet_NaN()}) {
    for (const int width : {0, 9, 15, 30}) check(value, width);
  }
}

TEST(FormatThousands, GroupsTheRoundedWholeNumber) {
  // The value is rounded to a whole number first, halves away from zero as 2.5 and 999.5 show, and
  // a result of zero, from 0 or 0.4 of either sign, gives empty text.
  const std::pair<double, const char*> cases[] = {
      {1234567, "1,234,567"},
      {0, ""},
      {-1500, "-1,500"},
      {999.5, "1,000"},
      {0.4, ""},
      {-0.4, ""},
      {123, "123"},
      {2.5, "3"},
      {8388608, "8,388,608"},
      {1e20, "100,000,000,000,000,000,000"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FormatThousands(value), text);
  }
}

TEST(NumberFormat, IgnoresTheGermanProcessLocale) {
  // German writes a decimal comma and a thousands point, so unchanged outputs while this locale is
  // active show that none of these routines read it.
  testutil::GermanLocale german;
  if (!german.Active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
  EXPECT_EQ(FormatFixedWidth(1234.5, 10, 3), "  1234.500");
  EXPECT_EQ(FloatToStrF(1234567.891, TFloatFormat::ffNumber, 15, 2), "1,234,567.89");
  EXPECT_EQ(FormatGeneral(123.456789, 7), "123.4568");
  EXPECT_EQ(FormatThousands(1234567), "1,234,567");
  EXPECT_EQ(Round(2.5), 2);
}

}  // namespace
}  // namespace tembrix
