// Scanning of the text and CSV exports: tokenizers over the lines of a whole-file buffer (see
// LineReader) and the conversion of tokens to numbers. Tokens are views into the line, so a row
// is split and converted without allocating.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/readers/number_scan.h"

namespace tembrix {

// True for a line that is empty or holds only blanks, tabs or CR: it adds no data row.
bool IsBlankLine(std::string_view line);

// A field of digits as a decimal integer; any other text as DecimalStrToInt reads it (blanks
// around allowed), raising EConvertError for no integer. Dates and times of a million rows go
// through here, nearly all of them plain digits.
int ParseDecimalField(std::string_view field);

// Characters `from` (1-based) to `from + count - 1` of `text`; a range past the end of the text
// is shorter or empty, never an error.
std::string_view Mid(std::string_view text, size_t from, size_t count = std::string_view::npos);

// How a token becomes a number: which of its characters are kept before the conversion, whether
// a token with nothing left reads as 0 or fails, and whether a comma is a decimal point.
struct NumberFilter {
  enum class Kept {
    kAll,
    kNumeric,  // '-', '.' and the digits
    kFloat,    // '+', '-', '.', the digits, 'E' and 'e'
  };
  Kept kept;
  bool emptyIsZero;
  bool commaIsPoint = false;
};
inline constexpr NumberFilter kPlainNumber{NumberFilter::Kept::kAll, false};
inline constexpr NumberFilter kPlainNumberOrZero{NumberFilter::Kept::kAll, true};
inline constexpr NumberFilter kNumericChars{NumberFilter::Kept::kNumeric, false};
inline constexpr NumberFilter kNumericCharsOrZero{NumberFilter::Kept::kNumeric, true};
inline constexpr NumberFilter kFloatChars{NumberFilter::Kept::kFloat, false};
inline constexpr NumberFilter kFloatCharsOrZero{NumberFilter::Kept::kFloat, true};

// `filter` for the formats that write decimal commas: every comma of a token reads as a point
// before the characters are filtered.
constexpr NumberFilter DecimalComma(NumberFilter filter) {
  filter.commaIsPoint = true;
  return filter;
}

// The plain numbers (see ScanPlainNumber) that `filter` keeps whole: with an exponent unless only
// the numeric characters count, and with its decimal comma.
constexpr PlainNotation NotationOf(NumberFilter filter) {
  return {.commaIsPoint = filter.commaIsPoint,
          .exponent = filter.kept != NumberFilter::Kept::kNumeric};
}

// The token, after `filter`, as a decimal number with '.' as decimal separator and an optional
// sign and exponent. A trailing point counts as point zero ("12." is 12, "." is 0), as the
// tokenizers of these formats append a 0 to such tokens. A text that is no finite number raises
// EConvertError "'<text>' is not a valid floating point value" with the filtered text.
float ParseFloat(std::string_view token, NumberFilter filter = kPlainNumber);
double ParseDouble(std::string_view token, NumberFilter filter = kPlainNumber);

// Which characters separate the fields of a format's rows (a run of them counts as one), and
// which are dropped wherever they stand, as the double quotes around Omnidots time stamps.
class FieldSyntax {
 public:
  constexpr explicit FieldSyntax(std::string_view separators, std::string_view dropped = {}) {
    for (const char c : separators) kinds_[static_cast<unsigned char>(c)] = Kind::kSeparator;
    for (const char c : dropped) kinds_[static_cast<unsigned char>(c)] = Kind::kDropped;
  }
  bool Separates(char c) const { return KindOf(c) == Kind::kSeparator; }
  bool Drops(char c) const { return KindOf(c) == Kind::kDropped; }
  bool IsPartOfToken(char c) const { return KindOf(c) == Kind::kPart; }

 private:
  enum class Kind : unsigned char { kPart, kSeparator, kDropped };
  Kind KindOf(char c) const { return kinds_[static_cast<unsigned char>(c)]; }
  std::array<Kind, 256> kinds_{};
};

inline constexpr FieldSyntax kBlankFields(" \t");
// Comma-separated rows: double quotes, commas and tabs separate, so empty fields are no tokens.
inline constexpr FieldSyntax kCsvFields("\",\t");

// The tokens of a row, split as `syntax` says. Inline where it runs for every field of a
// million-row file.
class FieldTokenizer {
 public:
  // `syntax` is a constant that outlives the tokenizer.
  explicit FieldTokenizer(std::string_view line, const FieldSyntax& syntax = kBlankFields)
      : line_(line), syntax_(&syntax) {}

  // The next token; empty when the line has no more. It views the line, or where a dropped
  // character stands inside it, a copy that the next call may overwrite.
  std::string_view Next() {
    // The position is kept in a local while the characters are scanned: the member would be
    // stored to memory at every character.
    const size_t size = line_.size();
    size_t pos = SkippedSeparators();
    const size_t start = pos;
    while (pos < size && syntax_->IsPartOfToken(line_[pos])) ++pos;
    const size_t end = pos;
    while (pos < size && syntax_->Drops(line_[pos])) ++pos;
    pos_ = pos;
    if (pos < size && syntax_->IsPartOfToken(line_[pos])) return JoinAcrossDropped(start);
    return line_.substr(start, end - start);
  }

  // The next token as ParseFloat and ParseDouble read it.
  float NextFloat(NumberFilter filter) {
    float value = 0.0f;
    return NextPlainNumber(NotationOf(filter), value) ? value : ParseFloat(Next(), filter);
  }
  double NextDouble(NumberFilter filter) {
    double value = 0.0;
    return NextPlainNumber(NotationOf(filter), value) ? value : ParseDouble(Next(), filter);
  }

  // The next token when it is a number in `notation` as it stands (see ScanPlainNumber): true
  // with its value, the tokenizer past it. False for any other token, which Next still gives.
  template <typename T>
  bool NextPlainNumber(PlainNotation notation, T& value) {
    pos_ = SkippedSeparators();
    const char* const first = line_.data() + pos_;
    const char* const last = line_.data() + line_.size();
    const char* const end = ScanPlainNumber(first, last, notation, value);
    if (end == nullptr || (end != last && !syntax_->Separates(*end))) return false;
    pos_ = static_cast<size_t>(end - line_.data());
    return true;
  }

 private:
  // The position of the next token's first character, or the end of the line.
  size_t SkippedSeparators() const {
    size_t pos = pos_;
    while (pos < line_.size() && !syntax_->IsPartOfToken(line_[pos])) ++pos;
    return pos;
  }
  std::string_view JoinAcrossDropped(size_t start);

  std::string_view line_;
  const FieldSyntax* syntax_;
  size_t pos_ = 0;
  std::string joined_;
};

// The tokens of `line` as FieldTokenizer splits it with `syntax`.
size_t CountFields(std::string_view line, const FieldSyntax& syntax = kBlankFields);

// Tokens of the comma-separated peak exports that keep their columns: double quotes, commas and
// tabs separate, and a run of them counts as one separator, except that two double quotes in a
// row are a field reading "0" (two commas still are no field).
class CsvTokenizer {
 public:
  explicit CsvTokenizer(std::string_view line) : line_(line) {}
  // The next token; empty when the line has no more.
  std::string_view Next();

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

// The tokens of `line` as CsvTokenizer splits it.
size_t CountCsvFields(std::string_view line);

}  // namespace tembrix
