/*
 * Converts tokens to numbers and holds the out-of-line parts of the tokenizers. Each token first
 * goes through ScanPlainNumber. Only when that scan does not consume the whole token is the token
 * copied through its filter's character map, one of six tables built at compile time, and then
 * converted in full, raising EConvertError with the filtered text when that fails. Integer fields,
 * 1-based substrings and field counts round out the helpers.
 */
#include "data/readers/text_scanning.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/text_helpers.h"
#include "vcl/core/ascii.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

bool IsCsvSeparator(char c) { return c == '"' || c == ',' || c == '\t'; }

// What each character of a token becomes under a filter: itself, a point (a decimal comma), or
// nothing (0, dropped).
using CharMap = std::array<char, 256>;

// Element 0 stays 0, so a NUL is always dropped. The comma is mapped after filtering, so it
// becomes a point even under kNumeric, which would otherwise drop it.
constexpr CharMap MakeCharMap(NumberFilter::Kept kept, bool commaIsPoint) {
  CharMap map{};
  for (int i = 1; i < 256; ++i) {
    const char c = static_cast<char>(i);
    const bool numeric = IsAsciiDigit(c) || c == '-' || c == '.';
    const bool isKept = kept == NumberFilter::Kept::kAll || numeric ||
                        (kept == NumberFilter::Kept::kFloat && (c == '+' || c == 'E' || c == 'e'));
    map[static_cast<size_t>(i)] = isKept ? c : '\0';
  }
  if (commaIsPoint) map[static_cast<unsigned char>(',')] = '.';
  return map;
}

const CharMap& CharMapOf(NumberFilter filter) {
  static constexpr std::array<std::array<CharMap, 2>, 3> kMaps = {{
      {MakeCharMap(NumberFilter::Kept::kAll, false), MakeCharMap(NumberFilter::Kept::kAll, true)},
      {MakeCharMap(NumberFilter::Kept::kNumeric, false),
       MakeCharMap(NumberFilter::Kept::kNumeric, true)},
      {MakeCharMap(NumberFilter::Kept::kFloat, false),
       MakeCharMap(NumberFilter::Kept::kFloat, true)},
  }};
  return kMaps[static_cast<size_t>(filter.kept)][filter.commaIsPoint ? 1 : 0];
}

template <typename T>
bool TryParseDecimal(std::string_view text, T& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // A leading '+' is skipped; "+-" is refused rather than read as a negative number.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  const std::string_view body(first, static_cast<size_t>(last - first));
  // A lone point, signed or not, reads as zero, as the header promises for tokens that end in a
  // point.
  if (body == "." || body == "-.") {
    value = body.size() == 1 ? T(0) : -T(0);
    return true;
  }
  return number_scan_detail::ConvertInFull(first, last, '.', value);
}

// The token with the filter applied character by character: the way of tokens that are not
// plain numbers as they stand. Kept out of line so that the common way needs no room for the copy
// on the stack.
template <typename T>
[[gnu::noinline]] T ParseFiltered(std::string_view token, NumberFilter filter) {
  // Tokens are short; a filtered copy goes to the stack and only an absurdly long token to the
  // heap.
  constexpr size_t kStackChars = 64;
  char stackCopy[kStackChars];
  std::string heapCopy;
  // With kAll and no comma mapping, the token is converted as it stands. Mapping never lengthens a
  // token, so a copy of its size suffices: under DecimalComma(kNumericCharsOrZero), "1,5 m/s"
  // becomes "1.5".
  if (filter.kept != NumberFilter::Kept::kAll || filter.commaIsPoint) {
    char* out = stackCopy;
    if (token.size() > kStackChars) {
      heapCopy.resize(token.size());
      out = heapCopy.data();
    }
    const CharMap& map = CharMapOf(filter);
    char* end = out;
    for (const char c : token) {
      *end = map[static_cast<unsigned char>(c)];
      // A character mapped to 0 is overwritten by the next one, so dropping it needs no branch.
      end += *end != '\0' ? 1 : 0;
    }
    token = std::string_view(out, static_cast<size_t>(end - out));
  }
  if (token.empty() && filter.emptyIsZero) return T(0);
  T value{};
  if (!TryParseDecimal(token, value)) {
    throw EConvertError("'" + std::string(token) + "' is not a valid floating point value");
  }
  return value;
}

template <typename T>
T ParseNumber(std::string_view token, NumberFilter filter) {
  T value{};
  const char* const last = token.data() + token.size();
  const char* const end = ScanPlainNumber(token.data(), last, NotationOf(filter), value);
  // The filtered path runs only when the plain scan fails or stops before the end of the token.
  return end != nullptr && end == last ? value : ParseFiltered<T>(token, filter);
}

}  // namespace

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

int ParseDecimalField(std::string_view field) {
  // Nine digits reach at most 999999999, below the int maximum. Longer, empty or non-digit fields
  // go to DecimalStrToInt.
  constexpr size_t kMostDigits = 9;  // no overflow
  if (field.empty() || field.size() > kMostDigits ||
      !std::all_of(field.begin(), field.end(), IsAsciiDigit)) {
    return DecimalStrToInt(field);
  }
  int value = 0;
  for (const char c : field) value = value * 10 + (c - '0');
  return value;
}

std::string_view Mid(std::string_view text, size_t from, size_t count) {
  // A from of 0, or one past the end, gives an empty view; substr clamps count to the end of the
  // text.
  if (from < 1 || from > text.size()) return {};
  return text.substr(from - 1, count);
}

std::string_view CsvTokenizer::Next() {
  bool stepped = false;
  while (pos_ < line_.size() && IsCsvSeparator(line_[pos_])) {
    // Two adjacent double quotes inside a separator run give the field "0". pos_ stays on the
    // second quote, which the next call skips as a separator, so a,"",b yields a, 0 and b, while
    // "1","2" yields only 1 and 2.
    if (stepped && line_[pos_] == '"' && line_[pos_ - 1] == '"') return "0";
    ++pos_;
    stepped = true;
  }
  const size_t start = pos_;
  while (pos_ < line_.size() && !IsCsvSeparator(line_[pos_])) ++pos_;
  return line_.substr(start, pos_ - start);
}

size_t CountCsvFields(std::string_view line) {
  CsvTokenizer fields(line);
  size_t count = 0;
  while (!fields.Next().empty()) ++count;
  return count;
}

size_t CountFields(std::string_view line, const FieldSyntax& syntax) {
  FieldTokenizer fields(line, syntax);
  size_t count = 0;
  while (!fields.Next().empty()) ++count;
  return count;
}

std::string_view FieldTokenizer::JoinAcrossDropped(size_t start) {
  joined_.clear();
  // Rebuilds the token from its start, leaving out dropped characters up to the next separator:
  // with '"' dropped, 12"34 gives 1234. joined_ is reused, so the returned view lasts only until
  // the next call.
  for (pos_ = start; pos_ < line_.size() && !syntax_->Separates(line_[pos_]); ++pos_) {
    if (!syntax_->Drops(line_[pos_])) joined_ += line_[pos_];
  }
  return joined_;
}

float ParseFloat(std::string_view token, NumberFilter filter) {
  return ParseNumber<float>(token, filter);
}

double ParseDouble(std::string_view token, NumberFilter filter) {
  return ParseNumber<double>(token, filter);
}

}  // namespace tembrix
