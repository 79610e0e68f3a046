// The numbers that fill the rows of every text export, converted in the one pass that finds where
// they end. Nearly all of them are short decimals ("-0.012345"): their digits fit a float's or
// double's mantissa and their power of ten is exact, so a single division gives the correctly
// rounded value, bit for bit what std::from_chars gives. Longer ones go to the full conversion.
#pragma once

#include <cstdint>
#include <type_traits>

namespace tembrix {

namespace number_scan_detail {

inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A mantissa up to this holds exactly, and so does ten to a power up to kMostExactPower: their
// quotient or product is then rounded once, correctly.
template <typename T>
inline constexpr uint64_t kMostExactMantissa =
    std::is_same_v<T, float> ? uint64_t{1} << 24 : uint64_t{1} << 53;
template <typename T>
inline constexpr int kMostExactPower = std::is_same_v<T, float> ? 10 : 22;

// More digits than this, leading zeros included, could overflow the mantissa.
inline constexpr int kMostMantissaDigits = 19;
// Exponents beyond this are overflow or underflow whatever the mantissa; the count stops there.
inline constexpr int kExponentCap = 100000;

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of [first, last), a number in std::from_chars' syntax with `point` as its decimal
// point; false where it is no finite float or double.
bool ConvertInFull(const char* first, const char* last, char point, float& value);
bool ConvertInFull(const char* first, const char* last, char point, double& value);

}  // namespace number_scan_detail

// The notation of a format's plain numbers: whether a comma is a decimal point (a point always
// is), and whether an exponent may follow ("1.5e-3").
struct PlainNotation {
  bool commaIsPoint;
  bool exponent;
};

// The number that [first, last) starts with, in the plainest notation: an optional minus, digits
// with at most one decimal point and at least one digit, then where `notation` allows an exponent
// (e or E, an optional sign, digits). Returns where the number ends, or nullptr where the text
// starts with no such number or its value is no finite T; the caller then takes its general way,
// which gives the same value for every text this one takes.
template <typename T>
[[gnu::always_inline]] inline const char* ScanPlainNumber(const char* first, const char* last,
                                                          PlainNotation notation, T& value) {
  using namespace number_scan_detail;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;  // wraps only past kMostMantissaDigits digits, and is then not used
  const auto takeDigits = [&]() {
    const char* const start = p;
    for (; p != last && IsDigit(*p); ++p)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    return p - start;
  };
  int64_t digits = takeDigits();
  int64_t power = 0;  // of ten, by which the mantissa is scaled
  char point = '.';
  if (p != last && (*p == '.' || (notation.commaIsPoint && *p == ','))) {
    point = *p++;
    const int64_t decimals = takeDigits();
    digits += decimals;
    power = -decimals;
  }
  if (digits == 0) return nullptr;
  if (notation.exponent && p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    const bool negativeExponent = e != last && *e == '-';
    if (e != last && (*e == '-' || *e == '+')) ++e;
    if (e == last || !IsDigit(*e)) return nullptr;
    int exponent = 0;
    for (; e != last && IsDigit(*e); ++e) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (*e - '0');
    }
    power += negativeExponent ? -exponent : exponent;
    p = e;
  }
  if (digits <= kMostMantissaDigits && mantissa <= kMostExactMantissa<T> &&
      power >= -kMostExactPower<T> && power <= kMostExactPower<T>) {
    const auto exact = static_cast<T>(mantissa);
    value = power < 0 ? exact / static_cast<T>(kPowersOfTen[-power])
                      : exact * static_cast<T>(kPowersOfTen[power]);
    if (negative) value = -value;
    return p;
  }
  return ConvertInFull(first, p, point, value) ? p : nullptr;
}

}  // namespace tembrix
