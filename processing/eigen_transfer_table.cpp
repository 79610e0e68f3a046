/*
 * Reads a text table of four numbers per line into an EigenTransferTable, judges whether the rows
 * read can be used, and words the problem for the user. Reading stops at the first line written
 * with decimal commas or at the first field that is no plain number, and keeps the rows before it.
 * EigenTransferLookup sorts the row indices by their place (ratio times f0) once. Its two cursors,
 * notBelow_ and above_, only move forward, so At and FillBins on one object need frequencies that
 * never decrease. FillBins groups the bins that share a span and computes one span per group.
 */
#include "processing/eigen_transfer_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/text_helpers.h"
#include "vcl/core/conversions.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kTableFields = 4;

// The comma is a separator too, which is why decimal-comma lines must be caught before the line is
// split.
bool IsFieldSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

bool IsBlankLine(std::string_view line) {
  // '\r' counts as blank, so a line of blanks ending in CRLF is skipped.
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

bool IsPlainNumberChar(char c) {
  // There is no 'e' in this set, so "1e3" is refused; a token with several points or signs passes
  // this check.
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// A field is a plain decimal number: anything else (an exponent, a word, a ";" between numbers)
// would otherwise shrink to other digits and be read as a different number without a word.
float FieldValue(std::string_view line, size_t& pos) {
  std::string token;
  NextFieldToken(line, token, pos);
  // An empty token, left when the line has fewer than four fields, passes this check and reaches
  // StrToFloat.
  if (!std::all_of(token.begin(), token.end(), IsPlainNumberChar)) {
    throw EConvertError("'" + token + "' is not a valid floating point value");
  }
  return static_cast<float>(StrToFloat(token));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number written with a decimal comma: an optional sign, digits, one comma, digits ("-0,5").
bool IsDecimalCommaNumber(std::string_view field) {
  // The sign is dropped first, so "-0,5" is checked as "0,5".
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
  const size_t comma = field.find(',');
  // Only the first comma is found, and a second one falls into the right part and fails IsDigit:
  // "0,5" is true, "1,2,3" and ",5" are false.
  return comma != std::string_view::npos && comma > 0 && comma + 1 < field.size() &&
         std::all_of(field.begin(), field.begin() + comma, IsDigit) &&
         std::all_of(field.begin() + comma + 1, field.end(), IsDigit);
}

// Whether the fields of `line`, split at blanks and tabs alone, are written with decimal commas:
// one of them is a decimal-comma number and none holds a point. A comma that separates fields
// stands beside a blank, between numbers with points, or among other commas ("1,2,3,4").
bool IsWrittenWithDecimalCommas(std::string_view line) {
  bool commaNumber = false;
  size_t pos = 0;
  while (pos < line.size()) {
    // The field ends at a blank, tab or CR. Commas do not split here, so "0,5 1,2" gives the two
    // fields "0,5" and "1,2".
    const size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
    const std::string_view field = line.substr(pos, end - pos);
    // Any point anywhere in the line decides at once: "0.5,1.2" is no decimal-comma line.
    if (field.find('.') != std::string_view::npos) return false;
    commaNumber = commaNumber || IsDecimalCommaNumber(field);
    // One separator is skipped; doubled separators give empty fields, which match neither test.
    pos = end + 1;
  }
  return commaNumber;
}

}  // namespace

void NextFieldToken(std::string_view line, std::string& token, size_t& pos) {
  token.clear();
  while (pos < line.size() && IsFieldSeparator(line[pos])) ++pos;
  const size_t start = pos;
  while (pos < line.size() && !IsFieldSeparator(line[pos])) ++pos;
  token.assign(line.substr(start, pos - start));
  if (!token.empty() && token.back() == '.') token.push_back('0');
}

EigenTableReading ReadEigenTransferTable(std::string_view text) {
  EigenTableReading reading;
  LineReader lines(text);
  std::string_view line;
  std::array<float, kTableFields> row{};
  while (lines.ReadLine(line)) {
    if (IsBlankLine(line)) continue;
    // This check comes before conversion: otherwise "0,5" would split into the two fields 0 and 5.
    if (IsWrittenWithDecimalCommas(line)) {
      reading.decimalCommaLine = lines.LineNumber();
      break;
    }
    try {
      size_t pos = 0;
      // Only the first four fields are read, and anything after them is ignored. A throw leaves
      // `row` partly overwritten, but the break skips AddRow.
      for (float& value : row) value = FieldValue(line, pos);
    } catch (const EConvertError& error) {
      reading.error = error.what();
      reading.errorLine = lines.LineNumber();
      break;
    }
    reading.table.AddRow(row);
  }
  return reading;
}

bool HoldsPositiveRatio(const EigenTransferTable& table) {
  const TSingleDynArray& ratio = table.columns[0];
  // The scan starts at index 1 past the unused element and covers `count` rows; an empty table
  // gives false.
  return std::any_of(ratio.begin() + 1, ratio.begin() + 1 + table.count,
                     [](float value) { return value > 0.0f; });
}

bool IsUsableTable(const EigenTableReading& reading) {
  // A conversion error alone does not make the table unusable: the rows before it are used.
  return reading.decimalCommaLine == 0 && HoldsPositiveRatio(reading.table);
}

std::string EigenTableProblem(const EigenTableReading& reading, const std::string& path) {
  if (reading.decimalCommaLine > 0) {
    return "the eigen frequency table is written with decimal commas - write its numbers with "
           "decimal points - the table is not used\n" +
           path + "\nline " + std::to_string(reading.decimalCommaLine);
  }
  // Decimal commas are reported first, ahead of any conversion error, since they ended the
  // reading.
  const bool usable = HoldsPositiveRatio(reading.table);
  if (reading.error.empty()) {
    if (usable) return "";
    if (reading.table.count == 0) {
      return "the eigen frequency table holds no rows - the table is not used\n" + path;
    }
    return "no row of the eigen frequency table holds a frequency ratio above 0 - the table is "
           "not used\n" +
           path;
  }
  // A binary file chosen as the table quotes its control bytes.
  return EscapeUnprintable(reading.error) + ".\n" + path + "\nline " +
         std::to_string(reading.errorLine) + "\n" +
         (usable ? "the analysis uses the rows before that line"
                 : "no row before that line holds a frequency ratio above 0 - the table is not "
                   "used");
}

EigenTransferLookup::EigenTransferLookup(const EigenTransferTable& table, double f0)
    : table_(table), f0_(f0), order_(table.count) {
  // Row indices 1..count; stable_sort keeps file order among rows at equal places.
  std::iota(order_.begin(), order_.end(), 1);
  const TSingleDynArray& ratio = table.columns[0];
  std::stable_sort(order_.begin(), order_.end(),
                   [&](int32_t a, int32_t b) { return ratio[a] * f0 < ratio[b] * f0; });
  // Places are cached in Hz so that Advance and SameSpan compare without recomputing ratio * f0.
  places_.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) places_[i] = ratio[order_[i]] * f0;
  runStart_.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    // Each equal-place run points to its first index: places 10, 20, 20, 30 give 0, 1, 1, 3.
    runStart_[i] = i > 0 && Place(i) == Place(i - 1) ? runStart_[i - 1] : i;
  }
}

void EigenTransferLookup::Advance(double f) {
  const size_t rows = order_.size();
  while (notBelow_ < rows && Place(notBelow_) < f) ++notBelow_;
  above_ = std::max(above_, notBelow_);
  while (above_ < rows && Place(above_) <= f) ++above_;
}

bool EigenTransferLookup::SameSpan(double f) const {
  const size_t rows = order_.size();
  // True while f crosses no further place. After Advance(15) on places 10, 20, 20, 30, both
  // cursors are 1: SameSpan(18) is true, but SameSpan(20) is false because Place(1) is not above
  // 20.
  return (notBelow_ == rows || Place(notBelow_) >= f) && (above_ == rows || Place(above_) > f);
}

EigenTransferLookup::Span EigenTransferLookup::CurrentSpan() const {
  const size_t rows = order_.size();
  Span span;
  span.hasBelow = above_ > 0;
  span.hasAbove = notBelow_ < rows;
  // The first row in file order at the largest place <= f. For f = 20 above, runStart_[2] = 1, and
  // upper is order_[1] as well, so the span lies on that row with dx 0.
  span.below = span.hasBelow ? order_[runStart_[above_ - 1]] : 1;
  span.upper = span.hasAbove ? order_[notBelow_] : 1;
  if (span.hasBelow && span.hasAbove) {
    span.xBelow = table_.columns[0][span.below] * f0_;
    span.dx = table_.columns[0][span.upper] * f0_ - span.xBelow;
  }
  for (int c = 0; c < 3; ++c) {
    const TSingleDynArray& v = table_.columns[c + 1];
    // Outside the table the nearest end row holds.
    const float lower = span.hasBelow ? v[span.below] : v[span.upper];
    span.lower[c] = lower;
    span.rise[c] = span.hasBelow && span.hasAbove ? v[span.upper] - lower : 0.0f;
  }
  return span;
}

float EigenTransferLookup::Factor(const Span& span, int column, double f) {
  // Outside the table `lower` already holds the nearest end row's factor.
  if (!span.hasBelow || !span.hasAbove) return span.lower[column];
  // On a row (dx 0) that row's factor holds exactly; no share of the next row is mixed in.
  const double t = span.dx == 0.0 ? 0.0 : (f - span.xBelow) / span.dx;
  return static_cast<float>(span.lower[column] + t * span.rise[column]);
}

EigenTransferLookup::Factors EigenTransferLookup::At(double f) {
  Advance(f);
  Factors factors{};
  // With no rows Advance does nothing, and the factors stay 0.
  if (order_.empty()) return factors;
  const Span span = CurrentSpan();
  for (int c = 0; c < 3; ++c) factors.xyz[c] = Factor(span, c, f);
  return factors;
}

void EigenTransferLookup::FillBins(double df, int bins, const std::array<float*, 3>& columns) {
  int j = 0;
  while (j < bins) {
    // Each group starts with one Advance. With df 1 and places 10 and 20: bins 0..9 take the first
    // row's factors, bin 10 lies on that row, and bins 11..19 are interpolated.
    Advance(j * df);
    const int first = j;
    do {
      ++j;
    } while (j < bins && SameSpan(j * df));
    // With no rows SameSpan is always true, so every bin falls into one group and is zero-filled.
    if (order_.empty()) {
      for (float* column : columns) std::fill(column + first, column + j, 0.0f);
      continue;
    }
    const Span span = CurrentSpan();
    for (int c = 0; c < 3; ++c) {
      float* const column = columns[c];
      for (int k = first; k < j; ++k) column[k] = Factor(span, c, k * df);
    }
  }
}

double InterpolateTransferFunction(const EigenTransferTable& table, double f, double f0,
                                   int column) {
  // Each call sorts the rows anew; a sweep costs less through one EigenTransferLookup. The column
  // counts from 1.
  EigenTransferLookup lookup(table, f0);
  return lookup.At(f).xyz[column - 1];
}

}  // namespace tembrix
