// The exact decimal value of a double as a digit string, rounded by the framework's rule (halves
// of the last kept digit away from zero) and written in the fixed and exponent notations.
#pragma once

#include <string>

namespace tembrix {

struct DecimalDigits {
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // The value is 0.d1d2d3... x 10^exponent, so `exponent` counts the digits before the point.
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

// Every digit of a finite double's binary value, which is always a finite decimal fraction.
DecimalDigits ExactDecimalDigits(double value);

// Keeps at most `keep` significant digits. Keeping none still rounds: 0.6 kept to no digit is 1
// (one unit of the first digit's place, 10^exponent), 0.4 is 0.
void RoundToDigits(DecimalDigits& number, int keep);
// Keeps at most `decimals` digits after the point.
void RoundToDecimals(DecimalDigits& number, int decimals);

// "-ddd.ddd" with exactly `decimals` decimals (no point when 0); ',' between groups of three
// integer digits when `groupThousands`. Zero has no sign.
std::string FixedNotation(const DecimalDigits& number, int decimals, bool groupThousands);

struct ExponentStyle {
  int mantissaDigits = 0;  // significant digits shown, padded with zeros; 0 shows only those held
  int exponentDigits = 0;  // minimum count of exponent digits
  bool plusSign = false;   // "E+5" rather than "E5"
};
// "-d.dddE-dd"; zero is written with exponent 0.
std::string ExponentNotation(const DecimalDigits& number, const ExponentStyle& style);

}  // namespace tembrix
