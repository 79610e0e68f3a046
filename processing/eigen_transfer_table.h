// The normalised transfer function of the eigenfrequency analysis: a table of X, Y and Z factors
// over the frequency ratio f/f0, read from a text file and stretched to an eigenfrequency f0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

// Column 0 the ratio f/f0, columns 1 to 3 the X, Y and Z factors; rows from index 1.
struct EigenTransferTable {
  std::array<TSingleDynArray, 4> columns{TSingleDynArray(1), TSingleDynArray(1), TSingleDynArray(1),
                                         TSingleDynArray(1)};
  int32_t count = 0;

  void AddRow(const std::array<float, 4>& row) {
    for (size_t c = 0; c < row.size(); ++c) columns[c].push_back(row[c]);
    ++count;
  }
};

// The next field of `line` from `pos` (0-based): runs of tab, blank and comma separate fields;
// `pos` rests on the separator after the field. A field ending in "." gets a "0" appended.
// Empty when nothing is left.
void NextFieldToken(std::string_view line, std::string& token, size_t& pos);

struct EigenTableReading {
  EigenTransferTable table;
  // The conversion error's text of the line that ended the reading; empty when every line read.
  std::string error;
  size_t errorLine = 0;  // that line's number, from 1
  // The first line written with decimal commas, which ended the reading; 0 for none.
  size_t decimalCommaLine = 0;
};

// One row per line: the first four fields, each a plain decimal number (signs, digits and one
// point; a field ending in "." reads as if a "0" followed). Blank lines are skipped. A field that
// is no plain number (a header, a line of fewer than four fields, an exponent, ";" separators)
// ends the reading there with the conversion error naming it; the rows before it are kept. A line
// written with decimal commas ends the reading too: split at its commas, every number would be
// read as two ("0,5" as 0 and 5), the ratios and factors of other rows.
EigenTableReading ReadEigenTransferTable(std::string_view text);

// Whether a row of `table` has a frequency ratio above 0.
bool HoldsPositiveRatio(const EigenTransferTable& table);

// Whether the analysis can take the rows read: none of the table is written with decimal commas,
// and a row has a frequency ratio above 0.
bool IsUsableTable(const EigenTableReading& reading);

// What the box says of a reading of the file `path` that the analysis cannot take whole: that
// the table is written with decimal commas, or holds no rows, and is refused; the conversion
// error with the file and its line, and that the rows before that line are used; or that the
// table is refused, when none of the rows it would use has a ratio above 0. Empty for a usable
// table read whole.
std::string EigenTableProblem(const EigenTableReading& reading, const std::string& path);

// The factors of the table stretched to the eigenfrequency f0 (row k lies at f/f0(k) * f0 Hz),
// looked up at ascending frequencies in one walk over the rows sorted once: a sweep over a
// spectrum costs its bins plus the rows, not their product.
//
// For a frequency f the nearest row at or below f and the nearest row at or above f are taken,
// the first in file order among rows at the same place; below the table the first row's factor
// holds, above it the last row's. Between two rows the factor is interpolated linearly; a
// frequency on a row takes that row's factor.
class EigenTransferLookup {
 public:
  EigenTransferLookup(const EigenTransferTable& table, double f0);

  struct Factors {
    std::array<float, 3> xyz;  // the factors of the X, Y and Z columns
  };
  // f must not be below the frequency of the call before.
  Factors At(double f);

  // columns[c][j] := At(j * df).xyz[c] for j = 0..bins-1, bins not below the frequency of the
  // call before. Bins that fall between the same two rows are filled in one plain loop, so a
  // spectrum of a million bins costs little more than writing its factors.
  void FillBins(double df, int bins, const std::array<float*, 3>& columns);

 private:
  // The two rows that frame the frequency of the last Advance, and how they weigh.
  struct Span {
    bool hasBelow = false;
    bool hasAbove = false;
    int32_t below = 1;
    int32_t upper = 1;
    double xBelow = 0.0;
    double dx = 0.0;
    std::array<float, 3> lower{};  // the factors of the row below, by column
    std::array<float, 3> rise{};   // the upper row's factors minus those
  };

  double Place(size_t sortedIndex) const { return places_[sortedIndex]; }
  void Advance(double f);
  Span CurrentSpan() const;
  // Whether the rows that frame f are those of the last Advance (f not below its frequency).
  bool SameSpan(double f) const;
  static float Factor(const Span& span, int column, double f);

  const EigenTransferTable& table_;
  double f0_;
  std::vector<int32_t> order_;    // rows by place, file order among equal places
  std::vector<double> places_;    // the place of each sorted index in Hz
  std::vector<size_t> runStart_;  // first sorted index of the equal-place run of each index
  size_t notBelow_ = 0;           // first sorted index whose place is >= f
  size_t above_ = 0;              // first sorted index whose place is > f
};

// The factor of one column (1 X, 2 Y, 3 Z) at frequency f for the eigenfrequency f0.
double InterpolateTransferFunction(const EigenTransferTable& table, double f, double f0,
                                   int column);

}  // namespace tembrix
