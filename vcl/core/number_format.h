// Rounding and the fixed number formats of the program's text files, captions and edits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tembrix {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int64_t Round(double value);
// Cut toward zero.
int64_t Trunc(double value);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// The framework's float formatting, halves of the last kept digit rounded away from zero:
// - ffGeneral: shortest form with up to `precision` significant digits, no trailing zeros,
//   exponent form ("1E20", "1E-7") when the value needs it; `digits` is the minimum exponent
//   digit count.
// - ffFixed: `digits` decimals after rounding to `precision` significant digits; exponent form
//   when the integer part has more than `precision` digits.
// - ffNumber: as ffFixed with ',' between groups of three integer digits.
// - ffExponent: "d.ddddE+xx" with `precision` significant digits and at least `digits` exponent
//   digits.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Fixed notation with `decimals` decimals, halves away from zero: FormatFixed(0.125, 2) == "0.13".
std::string FormatFixed(double value, int decimals);
// Right-aligned in at least `width` characters: the file writers' column format.
std::string FormatFixedWidth(double value, int width, int decimals);
// Writes FormatFixedWidth's text into `out` (room for at least width + 350 characters) without
// allocating; returns the number of characters written. For writers of large files.
size_t AppendFixedWidth(char* out, double value, int width, int decimals);

// General format with up to `significantDigits` significant digits.
std::string FormatGeneral(double value, int significantDigits);

// The picture "#,###": rounded to an integer, ',' between groups of three, zero gives "".
std::string FormatThousands(double value);

}  // namespace tembrix
