// Numbers with four decimals, right-aligned in a column: the format of the time-series files and
// the transfer-function table, which hold millions of such numbers and little else. Inline, so
// that a writer's row loop holds the whole of its numbers' work; a number that does not fit the
// column's short form goes to AppendFixedWidth, which writes the same text for every number.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vcl/core/number_format.h"

namespace tembrix {
namespace fixed_width_detail {

// `count` spaces at `out`, which has room for kFixedWidthReserve characters at least: the usual
// short padding is one fixed-size store.
inline void FillSpaces(char* out, size_t count) {
  constexpr size_t kShortPadding = 32;
  static_assert(kShortPadding <= kFixedWidthReserve);
  std::memset(out, ' ', kShortPadding);
  if (count > kShortPadding) std::memset(out + kShortPadding, ' ', count - kShortPadding);
}

// The eight decimal digits of value < 10^8 (leading zeros included) as characters in memory order
// on a little-endian processor: the first digit in the lowest byte. Halves, pairs and digits are
// split off in all lanes at once by multiplications.
inline uint64_t EightDigitCharacters(uint32_t value) {
  const uint64_t halves = value / 10000 | uint64_t{value % 10000} << 32;
  const uint64_t highPairs = ((halves * 10486) >> 20) & (uint64_t{0x7F} << 32 | 0x7F);
  const uint64_t pairs = ((halves - 100 * highPairs) << 16) + highPairs;
  uint64_t digits = ((pairs * 103) >> 10) & 0x000F'000F'000F'000FULL;
  digits += (pairs - 10 * digits) << 8;
  return digits + 0x3030'3030'3030'3030ULL;
}

// Writes scaled / 10^4 right-aligned in `width` characters when it is below 10^4 and fits:
// all digits come at once, and the integer part's leading zeros become the spaces they stand on.
// False, writing nothing, otherwise.
inline bool TryFourDecimals(char* out, uint64_t scaled, bool negative, int width) {
  if (std::endian::native != std::endian::little || scaled >= 100'000'000 || width < 9) {
    return false;
  }
  // Three comparisons side by side are quicker to an answer than counting all digits.
  const int wholeDigits = 1 + static_cast<int>(scaled >= 100'000) +
                          static_cast<int>(scaled >= 1'000'000) +
                          static_cast<int>(scaled >= 10'000'000);
  if (wholeDigits + 5 + (negative ? 1 : 0) > width) return false;
  FillSpaces(out, static_cast<size_t>(width - wholeDigits - 5 - (negative ? 1 : 0)));
  char* const end = out + width;
  const uint64_t characters = EightDigitCharacters(static_cast<uint32_t>(scaled));
  const uint32_t decimals = static_cast<uint32_t>(characters >> 32);
  const uint32_t kept = ~uint32_t{0} << 8 * (4 - wholeDigits);
  const uint32_t whole = (static_cast<uint32_t>(characters) & kept) | (0x2020'2020U & ~kept);
  std::memcpy(end - 4, &decimals, 4);
  end[-5] = '.';
  std::memcpy(end - 9, &whole, 4);
  if (negative) end[-6 - wholeDigits] = '-';
  return true;
}

// |value| x 10^decimals rounded half away from zero, when that product stays below 2^53 and
// 10^decimals is exact; false otherwise. Where the product's rounding could decide, its error is
// recovered exactly with a fused multiply-add, so a value just below a half (2.675 is
// 2.67499999...) rounds down and a true half (0.125) rounds up.
inline bool ScaledMagnitude(double value, int decimals, uint64_t& scaled) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr double kTwoToThe53 = 9007199254740992.0;
  if (decimals < 0 || decimals > 22) return false;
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

// |value| x 10^4 rounded half away from zero, from the float's own bits: value = mantissa x
// 2^-shift with a mantissa below 2^24, so mantissa x 10^4 stays below 2^38 and is exact, and the
// rounding is one addition and one shift. False for infinities, NaN and values of 2^23 or more.
inline bool ScaledFourDecimals(float value, uint64_t& scaled) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  const int biased = static_cast<int>(bits >> 23 & 0xFF);
  if (biased == 0xFF) return false;
  // A subnormal float (biased exponent 0) is taken as a normal one: either rounds to 0.
  const uint64_t mantissa = (bits & 0x7F'FFFF) | 0x80'0000;
  const int shift = 150 - biased;
  if (shift < 1) return false;
  // From 2^38 on, the half added is larger than any product: the value rounds to 0.
  scaled = shift > 38 ? 0 : (mantissa * 10'000 + (uint64_t{1} << (shift - 1))) >> shift;
  return true;
}

}  // namespace fixed_width_detail

// AppendScaledFixedWidth(out, scaled, negative, width, 4).
inline size_t AppendScaledFourDecimals(char* out, uint64_t scaled, bool negative, int width) {
  negative = negative && scaled != 0;
  if (fixed_width_detail::TryFourDecimals(out, scaled, negative, width)) {
    return static_cast<size_t>(width);
  }
  return AppendScaledFixedWidth(out, scaled, negative, width, 4);
}

// AppendFixedWidth(out, value, width, 4), for a double and, with less work, for a float.
inline size_t AppendFourDecimals(char* out, double value, int width) {
  uint64_t scaled = 0;
  if (!fixed_width_detail::ScaledMagnitude(value, 4, scaled)) {
    return AppendFixedWidth(out, value, width, 4);
  }
  return AppendScaledFourDecimals(out, scaled, std::signbit(value), width);
}

inline size_t AppendFourDecimals(char* out, float value, int width) {
  uint64_t scaled = 0;
  if (!fixed_width_detail::ScaledFourDecimals(value, scaled)) {
    return AppendFixedWidth(out, value, width, 4);
  }
  return AppendScaledFourDecimals(out, scaled, std::signbit(value), width);
}

}  // namespace tembrix
