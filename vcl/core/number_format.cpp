#include "vcl/core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "vcl/core/decimal_digits.h"
#include "vcl/core/four_decimal_column.h"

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

// True when ffFixed's text of `value` is FormatFixed's: below 10^(precision - decimals) the
// decimals run out before the significant digits do, and a carry out of the last decimal adds at
// most one integer digit, which stays within `precision`. A table of thousands of values then
// needs no exact decimal expansion of each.
bool FixedDecimalsComeFirst(double value, int precision, int decimals) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                            1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                            1e14, 1e15, 1e16, 1e17, 1e18};
  static_assert(std::size(kPowersOfTen) == kMaxPrecision + 1);
  return decimals >= 1 && decimals <= precision &&
         std::fabs(value) < kPowersOfTen[precision - decimals];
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
  if (format == TFloatFormat::ffFixed && FixedDecimalsComeFirst(value, precision, digits)) {
    return FormatFixed(value, digits);
  }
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

std::string FormatFixed(double value, int decimals) {
  // Written aside and copied: a table may keep thousands of these texts, and each should hold no
  // room it never uses.
  char text[kFixedWidthReserve];
  return std::string(text, AppendFixedWidth(text, value, 0, decimals));
}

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
  if (decimals == 4 && fixed_width_detail::TryFourDecimals(out, scaled, negative, width)) {
    return static_cast<size_t>(width);
  }
  // The text's length is known before its digits, so they go straight to their place.
  const int digits = std::max(DecimalDigitCount(scaled), decimals + 1);
  const size_t length = static_cast<size_t>(digits + (decimals > 0 ? 1 : 0) + (negative ? 1 : 0));
  const size_t total = std::max(length, static_cast<size_t>(std::max(width, 0)));
  fixed_width_detail::FillSpaces(out, total - length);
  char* first = LastDigitsBefore(out + total, scaled, decimals);
  if (decimals > 0) *--first = '.';
  first = LastDigitsBefore(first, scaled, digits - decimals);
  if (negative) *--first = '-';
  return total;
}

size_t AppendFixedWidth(char* out, double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  uint64_t scaled = 0;
  if (!fixed_width_detail::ScaledMagnitude(value, decimals, scaled)) {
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
