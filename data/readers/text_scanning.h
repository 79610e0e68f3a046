// Scanning of the text and CSV exports: tokenizers over the lines of a whole-file buffer (see
// LineReader) and the conversion of tokens to numbers. Tokens are views into the line, so a row
// is split and converted without allocating.
#pragma once

#include <cstddef>
#include <string_view>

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

// The token, after `filter`, as a decimal number with '.' as decimal separator and an optional
// sign and exponent. A trailing point counts as point zero ("12." is 12, "." is 0), as the
// tokenizers of these formats append a 0 to such tokens. A text that is no finite number raises
// EConvertError "'<text>' is not a valid floating point value" with the filtered text.
float ParseFloat(std::string_view token, NumberFilter filter = kPlainNumber);
double ParseDouble(std::string_view token, NumberFilter filter = kPlainNumber);

// Tokens separated by runs of blanks and tabs, and of `alsoSeparates` where a format has its own
// field separator (the semicolon of Menhir exports).
class BlankTokenizer {
 public:
  explicit BlankTokenizer(std::string_view line, char alsoSeparates = ' ')
      : line_(line), alsoSeparates_(alsoSeparates) {}
  // The next token; empty when the line has no more. Inline: it runs for every field of a
  // million-row file.
  std::string_view Next() {
    while (pos_ < line_.size() && IsSeparator(line_[pos_])) ++pos_;
    const size_t start = pos_;
    while (pos_ < line_.size() && !IsSeparator(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }
  // The next token as ParseFloat and ParseDouble read it. A token that is a number as it stands
  // is converted as it is found, without a pass of its own to find its end.
  float NextFloat(NumberFilter filter);
  double NextDouble(NumberFilter filter);

 private:
  template <typename T>
  T NextNumber(NumberFilter filter);
  bool IsSeparator(char c) const { return c == ' ' || c == '\t' || c == alsoSeparates_; }

  std::string_view line_;
  size_t pos_ = 0;
  char alsoSeparates_;
};

// Tokens of the comma-separated exports: double quotes, commas and tabs separate, and a run of
// them counts as one separator, so empty fields are not tokens.
class CsvTokenizer {
 public:
  enum class EmptyQuotedField {
    kSkipped,
    kIsZero,  // two double quotes in a row are a field reading "0"; two commas still are not
  };
  explicit CsvTokenizer(std::string_view line,
                        EmptyQuotedField emptyQuoted = EmptyQuotedField::kSkipped)
      : line_(line), emptyQuoted_(emptyQuoted) {}
  // The next token; empty when the line has no more.
  std::string_view Next();

 private:
  std::string_view line_;
  size_t pos_ = 0;
  EmptyQuotedField emptyQuoted_;
};

}  // namespace tembrix
