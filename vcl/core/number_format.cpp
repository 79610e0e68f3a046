#include "vcl/core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "vcl/core/decimal_digits.h"

namespace tembrix {

namespace {

constexpr double kTwoToThe63 = 9223372036854775808.0;
constexpr int kMaxPrecision = 18;
constexpr int kMaxExponentDigits = 4;
constexpr int kMaxFixedFormatDigits = 18;

int64_t ClampToInt64(double integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= kTwoToThe63) return std::numeric_limits<int64_t>::max();
  if (integral < -kTwoToThe63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(integral);
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value > 0 ? "INF" : "-INF";
}

std::string GeneralNotation(const DecimalDigits& number, int precision, int exponentDigits) {
  if (number.IsZero()) return "0";
  const int decimalExponent = number.exponent - 1;
  if (decimalExponent >= precision || decimalExponent < -5) {
    return ExponentNotation(number, {0, exponentDigits, false});
  }
  const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
  return FixedNotation(number, decimals, false);
}

// Right-aligns `text` in `width` characters at `out`.
size_t WriteRightAligned(char* out, const char* text, size_t length, int width) {
  const size_t padding =
      width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
  std::memset(out, ' ', padding);
  std::memcpy(out + padding, text, length);
  return padding + length;
}

// Decimal digits of `value`, at least one.
int DecimalDigitCount(uint64_t value) {
  static constexpr auto kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& entry : powers) {
      entry = power;
      power *= 10;
    }
    return powers;
  }();
  // bit_width x 1233 / 4096 (log10 2 to four digits) is the digit count or one below it.
  const int estimate = (std::bit_width(value | 1) * 1233) >> 12;
  return estimate + static_cast<int>(value >= kPowersOfTen[estimate]);
}

// `count` spaces at `out`, which has room for kFixedWidthReserve characters at least: the usual
// short padding is one fixed-size store.
void FillSpaces(char* out, size_t count) {
  constexpr size_t kShortPadding = 32;
  static_assert(kShortPadding <= kFixedWidthReserve);
  std::memset(out, ' ', kShortPadding);
  if (count > kShortPadding) std::memset(out + kShortPadding, ' ', count - kShortPadding);
}

// Digits are written two at a time from a table: half the divisions of one digit at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* PairBefore(char* end, uint64_t& value) {
  const uint64_t pair = value % 100;
  value /= 100;
  std::memcpy(end - 2, kDigitPairs + 2 * pair, 2);
  return end - 2;
}

// Writes the last `count` decimal digits of `value` before `end`, leading zeros included, and
// takes them off `value`; returns the first digit written.
char* LastDigitsBefore(char* end, uint64_t& value, int count) {
  char* first = end;
  for (; count >= 2; count -= 2) first = PairBefore(first, value);
  if (count == 1) {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return first;
}

// The eight decimal digits of value < 10^8 (leading zeros included) as characters in memory order
// on a little-endian processor: the first digit in the lowest byte. Halves, pairs and digits are
// split off in all lanes at once by multiplications.
uint64_t EightDigitCharacters(uint32_t value) {
  const uint64_t halves = value / 10000 | uint64_t{value % 10000} << 32;
  const uint64_t highPairs = ((halves * 10486) >> 20) & (uint64_t{0x7F} << 32 | 0x7F);
  const uint64_t pairs = ((halves - 100 * highPairs) << 16) + highPairs;
  uint64_t digits = ((pairs * 103) >> 10) & 0x000F'000F'000F'000FULL;
  digits += (pairs - 10 * digits) << 8;
  return digits + 0x3030'3030'3030'3030ULL;
}

// Four decimals, the column format of the time-series files and the transfer-function table,
// for a scaled value below 10^8 whose text fits a column of `width` >= 9 characters: all digits
// come at once, and the integer part's leading zeros become the spaces they stand on.
void WriteFourDecimals(char* out, uint32_t scaled, int wholeDigits, bool negative, int width) {
  FillSpaces(out, static_cast<size_t>(width - wholeDigits - 5 - (negative ? 1 : 0)));
  char* const end = out + width;
  const uint64_t characters = EightDigitCharacters(scaled);
  const uint32_t decimals = static_cast<uint32_t>(characters >> 32);
  const uint32_t kept = ~uint32_t{0} << 8 * (4 - wholeDigits);
  const uint32_t whole = (static_cast<uint32_t>(characters) & kept) | (0x2020'2020U & ~kept);
  std::memcpy(end - 4, &decimals, 4);
  end[-5] = '.';
  std::memcpy(end - 9, &whole, 4);
  if (negative) end[-6 - wholeDigits] = '-';
}

// |value| x 10^decimals rounded half away from zero, when that product stays below 2^53 and
// 10^decimals is exact; false otherwise. Where the product's rounding could decide, its error is
// recovered exactly with a fused multiply-add, so a value just below a half (2.675 is
// 2.67499999...) rounds down and a true half (0.125) rounds up.
bool ScaledMagnitude(double value, int decimals, uint64_t& scaled) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr double kTwoToThe53 = 9007199254740992.0;
  if (decimals > 22) return false;
  const double magnitude = std::fabs(value);
  const double product = magnitude * kPowersOfTen[decimals];
  if (!(product < kTwoToThe53)) return false;
  const int64_t whole = static_cast<int64_t>(product);           // the floor, as product >= 0
  const double fraction = product - static_cast<double>(whole);  // exact below 2^53
  // The exact product is product + error with |error| <= product x 2^-53, and its fraction is
  // compared with a half. fraction - 0.5 is exact for a fraction of 0 or from 0.25 on; a fraction
  // in between means an ulp of at most 1/8, so |error| <= 1/16 stays above the inexact
  // difference, which is at most -0.25. Only a difference within the error's reach needs the
  // error itself.
  const double distance = fraction - 0.5;
  const bool roundUp = std::fabs(distance) > product * 0x1p-53
                           ? distance > 0
                           : distance >= -std::fma(magnitude, kPowersOfTen[decimals], -product);
  scaled = static_cast<uint64_t>(whole) + (roundUp ? 1 : 0);
  return true;
}

}  // namespace

int64_t Round(double value) {
  if (std::isnan(value)) return 0;
  double nearest = std::floor(value);
  const double fraction = value - nearest;  // exact; 0 beyond 2^52
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(nearest, 2.0) != 0)) nearest += 1;
  return ClampToInt64(nearest);
}

int64_t Trunc(double value) { return ClampToInt64(std::trunc(value)); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  precision = std::clamp(precision, 1, kMaxPrecision);
  DecimalDigits number = ExactDecimalDigits(value);
  switch (format) {
    case TFloatFormat::ffGeneral:
      RoundToDigits(number, precision);
      return GeneralNotation(number, precision, std::clamp(digits, 0, kMaxExponentDigits));
    case TFloatFormat::ffExponent:
      RoundToDigits(number, precision);
      return ExponentNotation(number, {precision, std::clamp(digits, 0, kMaxExponentDigits), true});
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
      break;
  }
  digits = std::clamp(digits, 0, kMaxFixedFormatDigits);
  // One rounding at whichever limit comes first, as rounding twice could carry a second time.
  RoundToDigits(number, std::min(precision, number.exponent + digits));
  if (number.exponent > precision) return ExponentNotation(number, {precision, 0, true});
  return FixedNotation(number, digits, format == TFloatFormat::ffNumber);
}

std::string FormatFixed(double value, int decimals) { return FormatFixedWidth(value, 0, decimals); }

std::string FormatFixedWidth(double value, int width, int decimals) {
  std::string text(static_cast<size_t>(std::max(width, 0)) + kFixedWidthReserve, '\0');
  text.resize(AppendFixedWidth(text.data(), value, width, decimals));
  return text;
}

namespace {

// A value the scaled integer cannot hold, from its exact decimal expansion: rare in files, so it
// stays out of the common path.
[[gnu::cold]] size_t AppendExactFixedWidth(char* out, double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    const char* text = NonFiniteText(value);
    return WriteRightAligned(out, text, std::strlen(text), width);
  }
  DecimalDigits number = ExactDecimalDigits(value);
  RoundToDecimals(number, decimals);
  const std::string text = FixedNotation(number, decimals, false);
  return WriteRightAligned(out, text.data(), text.size(), width);
}

}  // namespace

size_t AppendScaledFixedWidth(char* out, uint64_t scaled, bool negative, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  negative = negative && scaled != 0;
  if (std::endian::native == std::endian::little && decimals == 4 && scaled < 100'000'000) {
    // Three comparisons side by side are quicker to an answer than counting all digits.
    const int wholeDigits = 1 + static_cast<int>(scaled >= 100'000) +
                            static_cast<int>(scaled >= 1'000'000) +
                            static_cast<int>(scaled >= 10'000'000);
    // A column's width, unlike the text's length, is known before the digits: the next number
    // can be begun while this one is still being worked out.
    if (width >= 9 && wholeDigits + 5 + (negative ? 1 : 0) <= width) {
      WriteFourDecimals(out, static_cast<uint32_t>(scaled), wholeDigits, negative, width);
      return static_cast<size_t>(width);
    }
  }
  // The text's length is known before its digits, so they go straight to their place.
  const int digits = std::max(DecimalDigitCount(scaled), decimals + 1);
  const size_t length = static_cast<size_t>(digits + (decimals > 0 ? 1 : 0) + (negative ? 1 : 0));
  const size_t total = std::max(length, static_cast<size_t>(std::max(width, 0)));
  FillSpaces(out, total - length);
  char* first = LastDigitsBefore(out + total, scaled, decimals);
  if (decimals > 0) *--first = '.';
  first = LastDigitsBefore(first, scaled, digits - decimals);
  if (negative) *--first = '-';
  return total;
}

size_t AppendFixedWidth(char* out, double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  uint64_t scaled = 0;
  if (!ScaledMagnitude(value, decimals, scaled)) {
    return AppendExactFixedWidth(out, value, width, decimals);
  }
  return AppendScaledFixedWidth(out, scaled, std::signbit(value), width, decimals);
}

std::string FormatGeneral(double value, int significantDigits) {
  return FloatToStrF(value, TFloatFormat::ffGeneral, significantDigits, 0);
}

std::string FormatThousands(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  DecimalDigits number = ExactDecimalDigits(value);
  RoundToDecimals(number, 0);
  return number.IsZero() ? std::string() : FixedNotation(number, 0, true);
}

}  // namespace tembrix
