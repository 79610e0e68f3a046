#include "vcl/core/conversions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

#include "vcl/core/ascii.h"
#include "vcl/core/number_format.h"

namespace tembrix {

namespace {

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
  return text;
}

// Reads the framework's integer syntax into the unsigned magnitude and the sign. Hex digits may
// fill all bits of the type, so "$FFFFFFFF" is the 32-bit pattern of -1 as the framework reads
// it; decimal values must fit the signed range.
template <typename Int>
bool ParseInteger(std::string_view text, Int& value) {
  using Unsigned = std::make_unsigned_t<Int>;
  text = SkipLeadingBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // from_chars would take a second sign; the text must be bare digits from here on.
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  Unsigned magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (base == 10) {
    const Unsigned limit =
        static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
    if (magnitude > limit) return false;
  }
  const Unsigned bits = negative ? static_cast<Unsigned>(0u - magnitude) : magnitude;
  value = static_cast<Int>(bits);
  return true;
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// A range error from from_chars is either overflow (not a number for the framework either) or
// underflow, which the framework reads as zero; the decimal exponent of the text tells which.
bool IsUnderflow(std::string_view number) {
  const size_t exponentMark = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponentMark);
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t firstSignificant = mantissa.find_first_of("123456789");
  if (firstSignificant == std::string_view::npos) return true;
  long decimalExponent = firstSignificant < point ? static_cast<long>(point - firstSignificant) - 1
                                                  : -static_cast<long>(firstSignificant - point);
  if (exponentMark != std::string_view::npos) {
    std::string_view digits = number.substr(exponentMark + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
      digits.remove_prefix(1);
    // Any exponent beyond a billion lies far outside the range; capping it keeps the sum below
    // from overflowing.
    constexpr long kFarOutside = 1000000000;
    long exponent = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc() ||
        exponent > kFarOutside) {
      exponent = kFarOutside;
    }
    decimalExponent += negative ? -exponent : exponent;
  }
  return decimalExponent < 0;
}

}  // namespace

bool TryStrToInt(std::string_view text, int& value) { return ParseInteger(text, value); }

int StrToInt(std::string_view text) {
  int value = 0;
  if (!ParseInteger(text, value)) ThrowNotInteger(text);
  return value;
}

int64_t StrToInt64(std::string_view text) {
  int64_t value = 0;
  if (!ParseInteger(text, value)) ThrowNotInteger(text);
  return value;
}

int StrToIntDef(std::string_view text, int defaultValue) {
  int value = 0;
  return ParseInteger(text, value) ? value : defaultValue;
}

bool TryStrToFloat(std::string_view text, double& value) {
  std::string_view number = TrimBlanksAndTabs(text);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // Only digits or a point may start the number: this keeps out "inf", "nan", hex floats and a
  // second sign, which from_chars would otherwise accept.
  if (number.empty() || !(IsAsciiDigit(number.front()) || number.front() == '.')) {
    return false;
  }
  double magnitude = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                      std::chars_format::general);
  if (end != number.data() + number.size()) return false;
  if (error == std::errc::result_out_of_range) {
    if (!IsUnderflow(number)) return false;
    magnitude = 0;
  } else if (error != std::errc()) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}

double StrToFloatDef(std::string_view text, double defaultValue) {
  double value = 0;
  return TryStrToFloat(text, value) ? value : defaultValue;
}

bool TryStrToBool(std::string_view text, bool& value) {
  double number = 0;
  if (TryStrToFloat(text, number)) {
    value = number != 0;
    return true;
  }
  if (EqualsIgnoringAsciiCase(text, "true")) {
    value = true;
    return true;
  }
  if (EqualsIgnoringAsciiCase(text, "false")) {
    value = false;
    return true;
  }
  return false;
}

bool StrToBool(std::string_view text) {
  bool value = false;
  if (!TryStrToBool(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid boolean value");
  }
  return value;
}

std::string IntToStr(int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FloatToStr(double value) { return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0); }

std::string BoolToStr(bool value, bool useBoolStrs) {
  if (useBoolStrs) return value ? "True" : "False";
  return value ? "-1" : "0";
}

std::string ConvertErrorSource(const EConvertError& error) {
  if (error.File().empty()) return "";
  std::string source = "\n" + error.File();
  if (error.Line() > 0) source += "\nline " + IntToStr(error.Line());
  return source;
}

}  // namespace tembrix
