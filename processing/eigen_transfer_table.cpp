#include "processing/eigen_transfer_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "vcl/core/conversions.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kTableFields = 4;

bool IsFieldSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

bool IsPlainNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// A field is a plain decimal number: anything else (an exponent, a word, a ";" between numbers)
// would otherwise shrink to other digits and be read as a different number without a word.
float FieldValue(std::string_view line, size_t& pos) {
  std::string token;
  NextFieldToken(line, token, pos);
  if (!std::all_of(token.begin(), token.end(), IsPlainNumberChar)) {
    throw EConvertError("'" + token + "' is not a valid floating point value");
  }
  return static_cast<float>(StrToFloat(token));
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
    try {
      size_t pos = 0;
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

EigenTransferLookup::EigenTransferLookup(const EigenTransferTable& table, double f0)
    : table_(table), f0_(f0), order_(table.count) {
  std::iota(order_.begin(), order_.end(), 1);
  const TSingleDynArray& ratio = table.columns[0];
  std::stable_sort(order_.begin(), order_.end(),
                   [&](int32_t a, int32_t b) { return ratio[a] * f0 < ratio[b] * f0; });
  runStart_.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    runStart_[i] = i > 0 && Place(i) == Place(i - 1) ? runStart_[i - 1] : i;
  }
}

double EigenTransferLookup::Place(size_t sortedIndex) const {
  return table_.columns[0][order_[sortedIndex]] * f0_;
}

EigenTransferLookup::Factors EigenTransferLookup::At(double f) {
  const size_t rows = order_.size();
  while (notBelow_ < rows && Place(notBelow_) < f) ++notBelow_;
  above_ = std::max(above_, notBelow_);
  while (above_ < rows && Place(above_) <= f) ++above_;

  Factors factors{};
  if (rows == 0) return factors;
  const bool hasBelow = above_ > 0;
  const bool hasAbove = notBelow_ < rows;
  const int32_t below = hasBelow ? order_[runStart_[above_ - 1]] : 1;
  const int32_t upper = hasAbove ? order_[notBelow_] : 1;
  double t = 0.0;
  if (hasBelow && hasAbove) {
    const double xBelow = table_.columns[0][below] * f0_;
    const double dx = table_.columns[0][upper] * f0_ - xBelow;
    // On a row (dx 0) that row's factor holds exactly; no share of the next row is mixed in.
    t = dx == 0.0 ? 0.0 : (f - xBelow) / dx;
  }
  for (int c = 0; c < 3; ++c) {
    const TSingleDynArray& v = table_.columns[c + 1];
    if (!hasAbove) {
      factors.xyz[c] = v[below];
    } else if (!hasBelow) {
      factors.xyz[c] = v[upper];
    } else {
      factors.xyz[c] = static_cast<float>(v[below] + t * (v[upper] - v[below]));
    }
  }
  return factors;
}

double InterpolateTransferFunction(const EigenTransferTable& table, double f, double f0,
                                   int column) {
  EigenTransferLookup lookup(table, f0);
  return lookup.At(f).xyz[column - 1];
}

}  // namespace tembrix
