// Rounding and the fixed number formats of the program's text files, captions and edits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tembrix {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the int64
// range give its nearest end, NaN gives 0 (the same holds for Trunc).
int64_t Round(double value);
// Cut toward zero.
int64_t Trunc(double value);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// The framework's float formatting, halves of the last kept digit rounded away from zero:
// - ffGeneral: shortest form with up to `precision` significant digits, no trailing zeros,
//   exponent form ("1E20", "1E-7") when the decimal exponent is at least `precision` or below -5;
//   `digits` is the minimum exponent digit count.
// - ffFixed: `digits` decimals after rounding to `precision` significant digits; exponent form
//   when the integer part has more than `precision` digits.
// - ffNumber: as ffFixed with ',' between groups of three integer digits.
// - ffExponent: "d.ddddE+xx" with `precision` significant digits and at least `digits` exponent
//   digits.
// `precision` is clamped to 1..18, `digits` to 0..4 for the exponent digits and to 0..18 for
// decimals. NaN and infinities are "NAN", "INF" and "-INF"; a result that rounds to zero has no
// minus sign. The exponent form of ffFixed and ffNumber is ffExponent's with no minimum of
// exponent digits ("1.23457E+6").
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Decimals of the fixed formats below are clamped to 0..kMaxFixedDecimals, so that every double
// (up to 309 integer digits) fits in width + kFixedWidthReserve characters.
inline constexpr int kMaxFixedDecimals = 30;
inline constexpr size_t kFixedWidthReserve = 350;

// Fixed notation with `decimals` decimals, halves away from zero: FormatFixed(0.125, 2) == "0.13".
// No significant-digit limit; a result that rounds to zero has no minus sign.
std::string FormatFixed(double value, int decimals);
// Right-aligned in at least `width` characters: the file writers' column format.
std::string FormatFixedWidth(double value, int width, int decimals);
// Writes FormatFixedWidth's text into `out` (room for at least width + kFixedWidthReserve
// characters) and returns the number of characters written. Allocates nothing for values whose
// scaled magnitude stays below 2^53: for writers of large files.
size_t AppendFixedWidth(char* out, double value, int width, int decimals);
// Writes scaled / 10^decimals as AppendFixedWidth writes it, with a minus sign when `negative`
// and `scaled` is not zero: for writers that hold their numbers as exact integers already.
size_t AppendScaledFixedWidth(char* out, uint64_t scaled, bool negative, int width, int decimals);

// General format with up to `significantDigits` significant digits.
std::string FormatGeneral(double value, int significantDigits);

// The picture "#,###": rounded to an integer, ',' between groups of three, zero gives "".
std::string FormatThousands(double value);

}  // namespace tembrix
