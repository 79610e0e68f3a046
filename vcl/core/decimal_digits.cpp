/*
 * Finds the exact decimal digits of a double, rounds them half away from zero and writes them in
 * fixed or exponent notation. ExactDecimalDigits fills a DecimalDigits, RoundToDigits or
 * RoundToDecimals trims it in place, and FixedNotation and ExponentNotation read it without
 * changing it. StripTrailingZeros runs after each step that makes digits, so zero has one form:
 * empty digits with exponent 0.
 */
#include "vcl/core/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tembrix {

namespace {

void StripTrailingZeros(DecimalDigits& number) {
  const size_t last = number.digits.find_last_not_of('0');
  number.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (number.digits.empty()) number.exponent = 0;
}

}  // namespace

// The digits are exact, so a first dropped digit of 5 or more always means at least half a unit.
void RoundToDigits(DecimalDigits& number, int keep) {
  // A negative keep rounds at a place above the first digit, which is always less than half a unit
  // there, so the value becomes zero.
  if (keep < 0) number.digits.clear();
  if (keep < 0 || static_cast<size_t>(keep) >= number.digits.size()) {
    StripTrailingZeros(number);
    return;
  }
  // For 0.995 (digits "995", exponent 0) kept to 2, the dropped 5 rounds up, both 9s carry to 0, a
  // leading 1 is inserted and the exponent becomes 1, giving 1.
  const bool roundUp = number.digits[static_cast<size_t>(keep)] >= '5';
  number.digits.resize(static_cast<size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') {
      number.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++number.digits[static_cast<size_t>(i)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    }
  }
  StripTrailingZeros(number);
}

DecimalDigits ExactDecimalDigits(double value) {
  DecimalDigits number;
  number.negative = std::signbit(value);
  if (value == 0 || !std::isfinite(value)) return number;
  // A double m x 2^e with odd m has exactly -e decimals when e < 0, so fixed notation with that
  // many decimals holds every digit and rounds none.
  int binaryExponent = 0;
  double mantissa = std::frexp(std::fabs(value), &binaryExponent);
  // Doubling stops once the mantissa is whole, which takes at most 53 steps for a double's
  // significand.
  while (mantissa != std::floor(mantissa)) {
    mantissa *= 2;
    --binaryExponent;
  }
  const int decimals = std::max(0, -binaryExponent);
  char text[1600];  // 309 integer digits or 1074 decimals at most
  const auto result =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals);
  const std::string_view written(text, static_cast<size_t>(result.ptr - text));
  // With 0 decimals the text has no point, so the point falls at its end.
  const size_t point = std::min(written.find('.'), written.size());
  std::string all;
  all.reserve(written.size());
  for (char c : written) {
    if (c != '.') all.push_back(c);
  }
  // The value is not zero here, so a non-zero digit exists; 0.375 gives "0375" with point 1, hence
  // digits "375" and exponent 0.
  const size_t first = all.find_first_not_of('0');
  number.digits = all.substr(first);
  number.exponent = static_cast<int>(point) - static_cast<int>(first);
  StripTrailingZeros(number);
  return number;
}

void RoundToDecimals(DecimalDigits& number, int decimals) {
  // The keep count is the integer digits plus the decimals: 1.25 (exponent 1) to 1 decimal keeps 2
  // digits, giving 1.3.
  RoundToDigits(number, number.exponent + decimals);
}

std::string FixedNotation(const DecimalDigits& number, int decimals, bool groupThousands) {
  auto digitAt = [&number](int position) {  // position 0 is the first digit after the point
    const int index = number.exponent + position;
    return index >= 0 && static_cast<size_t>(index) < number.digits.size()
               ? number.digits[static_cast<size_t>(index)]
               : '0';
  };
  std::string text;
  if (number.negative && !number.IsZero()) text.push_back('-');
  // At least one integer digit is written, so 0.5 becomes "0.5".
  const int integerDigits = std::max(1, number.exponent);
  for (int i = integerDigits; i > 0; --i) {
    text.push_back(digitAt(-i));
    // The comma goes where the digits still to write are a multiple of three: 1234 gives "1,234".
    if (groupThousands && i > 1 && (i - 1) % 3 == 0) text.push_back(',');
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int i = 0; i < decimals; ++i) text.push_back(digitAt(i));
  }
  return text;
}

std::string ExponentNotation(const DecimalDigits& number, const ExponentStyle& style) {
  std::string text;
  if (number.negative && !number.IsZero()) text.push_back('-');
  std::string mantissa = number.IsZero() ? "0" : number.digits;
  if (mantissa.size() < static_cast<size_t>(style.mantissaDigits)) {
    mantissa.resize(static_cast<size_t>(style.mantissaDigits), '0');
  }
  text.push_back(mantissa[0]);
  if (mantissa.size() > 1) {
    text.push_back('.');
    text.append(mantissa, 1);
  }
  // The mantissa shows one integer digit, so 0.375 (exponent 0) is written 3.75E-1.
  const int exponent = number.IsZero() ? 0 : number.exponent - 1;
  text.push_back('E');
  if (exponent < 0) {
    text.push_back('-');
  } else if (style.plusSign) {
    text.push_back('+');
  }
  const std::string exponentText = std::to_string(std::abs(exponent));
  if (exponentText.size() < static_cast<size_t>(style.exponentDigits)) {
    text.append(static_cast<size_t>(style.exponentDigits) - exponentText.size(), '0');
  }
  text += exponentText;
  return text;
}

}  // namespace tembrix
