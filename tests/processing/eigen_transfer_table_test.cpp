#include "processing/eigen_transfer_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tembrix {
namespace {

EigenTransferTable Table(std::initializer_list<std::array<float, 4>> rows) {
  EigenTransferTable table;
  for (const std::array<float, 4>& row : rows) table.AddRow(row);
  return table;
}

TEST(EigenTransferTableReader, ReadsFourFieldsSeparatedByTabsBlanksOrCommas) {
  const EigenTableReading reading =
      ReadEigenTransferTable("0.5,1.2,1.1,2.0\r\n0.5 1.2\t1.1 ,2.0 extra\n\n   \n2. +3.5 -1 1,5\n");
  ASSERT_EQ(reading.error, "");
  ASSERT_EQ(reading.table.count, 3);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(reading.table.columns[c][1], reading.table.columns[c][2]);
  // "2." reads as 2.0, a plus sign is a sign, and a decimal comma splits a number into two fields.
  EXPECT_EQ(reading.table.columns[0][3], 2.0f);
  EXPECT_EQ(reading.table.columns[1][3], 3.5f);
  EXPECT_EQ(reading.table.columns[2][3], -1.0f);
  EXPECT_EQ(reading.table.columns[3][3], 1.0f);
}

TEST(EigenTransferTableReader, StopsAtALineThatDoesNotFormNumbersKeepingTheRowsBefore) {
  struct Case {
    const char* badLine;
    const char* error;
  };
  // Every field is a plain number as it stands: no exponent is shrunk to other digits ("3e0" to
  // 30), no word or ";" is dropped around the digits.
  for (const Case& c : {Case{"ratio x y z", "'ratio' is not a valid floating point value"},
                        Case{"1 2 3", "'' is not a valid floating point value"},
                        Case{"1e-3 1 1 1", "'1e-3' is not a valid floating point value"},
                        Case{"3e0 1 1 1", "'3e0' is not a valid floating point value"},
                        Case{"1 1e2 1 1", "'1e2' is not a valid floating point value"},
                        Case{"1;2;3;4", "'1;2;3;4' is not a valid floating point value"},
                        Case{"1 x3.5 1 1", "'x3.5' is not a valid floating point value"},
                        Case{"1 1.2.3 1 1", "'1.2.3' is not a valid floating point value"},
                        Case{"1 --2 1 1", "'--2' is not a valid floating point value"}}) {
    const EigenTableReading reading =
        ReadEigenTransferTable(std::string("1 1 1 1\n\n") + c.badLine + "\n2 2 2 2\n");
    EXPECT_EQ(reading.error, c.error) << c.badLine;
    EXPECT_EQ(reading.errorLine, 3u) << c.badLine;
    EXPECT_EQ(reading.table.count, 1) << c.badLine;
  }
}

TEST(EigenTransferTableReader, SaysWhatOfATableIsUsedNamingTheFileAndLine) {
  struct Case {
    const char* text;
    std::string problem;
  };
  const std::string kDecimalCommas =
      "the eigen frequency table is written with decimal commas - write its numbers with decimal "
      "points - the table is not used\nhouse.txt\nline ";
  for (const Case& c : {
           Case{"0 0 0 0\n1 1 1 1\n", ""},
           // Commas that separate fields, between numbers with points or among other commas.
           Case{"0.5,1.2,1.1,2.0\n1, 2, 3, 4\n2,3,4,5\n", ""},
           Case{"1 1 1 1\n3e0 1 1 1\n",
                "'3e0' is not a valid floating point value.\nhouse.txt\nline 2\nthe analysis "
                "uses the rows before that line"},
           Case{"0 1 1 1\n1.2.3 1 1 1\n",
                "'1.2.3' is not a valid floating point value.\nhouse.txt\nline 2\nno row before "
                "that line holds a frequency ratio above 0 - the table is not used"},
           Case{"1 1 1 1\n\x03\x01 1 1 1\n",
                "'\\x03\\x01' is not a valid floating point value.\nhouse.txt\nline 2\nthe "
                "analysis uses the rows before that line"},
           // Decimal commas, whatever the ratios: below 1 they would read as 0, above 1 as their
           // whole part, and the factors as the digits after the comma.
           Case{"0,5 1,2 1,1 2,0\n0,8 1,5 1,5 3,0\n", kDecimalCommas + "1"},
           Case{"0,0977 1,0095 0,5048 0,0986\n", kDecimalCommas + "1"},
           Case{"1,5\t2,0\t1,2\t0,8\n2,5\t3,0\t1,4\t0,9\n", kDecimalCommas + "1"},
           Case{"\n1 1 1 1\n2 -1,5 1 1\n", kDecimalCommas + "3"},
           Case{"0 1 1 1\n0 2 2 2\n",
                "no row of the eigen frequency table holds a frequency ratio above 0 - the table "
                "is not used\nhouse.txt"},
           Case{"", "the eigen frequency table holds no rows - the table is not used\nhouse.txt"},
           Case{"\n  \n",
                "the eigen frequency table holds no rows - the table is not used\nhouse.txt"},
       }) {
    const EigenTableReading reading = ReadEigenTransferTable(c.text);
    EXPECT_EQ(EigenTableProblem(reading, "house.txt"), c.problem) << c.text;
    EXPECT_EQ(IsUsableTable(reading), c.problem.empty() || c.problem.ends_with("that line"))
        << c.text;
  }
}

TEST(EigenTransferInterpolation, InterpolatesBetweenRowsAndHoldsTheEndsOutside) {
  // Rows at 10, 20, 20, 30 Hz for f0 = 10.
  const EigenTransferTable table =
      Table({{1, 1, 10, 100}, {2, 3, 30, 300}, {2, 9, 90, 900}, {3, 5, 50, 500}});
  struct Case {
    double f;
    int column;
    double factor;
  };
  for (const Case& c : {
           Case{15, 1, 2.0},          // halfway between the first two rows
           Case{25, 2, 40.0},         // from the first of two rows at the same place
           Case{5, 3, 100.0},         // below the table: the first row
           Case{45, 1, 5.0},          // above the table: the last row
           Case{10, 1, 1.0},          // on a row
           Case{10.0005, 1, 1.0001},  // a small weight stays small
       }) {
    EXPECT_NEAR(InterpolateTransferFunction(table, c.f, 10.0, c.column), c.factor, 1e-6) << c.f;
  }
  // Rows within 0.001 Hz of each other are interpolated like any others.
  const EigenTransferTable close = Table({{1.0f, 1, 1, 1}, {1.00005f, 2, 2, 2}});
  EXPECT_NEAR(InterpolateTransferFunction(close, 10.00025, 10.0, 1), 1.5, 1e-3);
}

// A frequency on a row is that row's factor, with no share of the next row: (0.5; 1) (1; 3)
// (2; 1) gives 1 at 0.5 f0 and 3 at f0, also for eigenfrequencies whose rows have no exact
// binary place.
TEST(EigenTransferInterpolation, AFrequencyOnARowTakesThatRowsFactorExactly) {
  const EigenTransferTable table = Table({{0.5f, 1, 1, 1}, {1, 3, 3, 3}, {2, 1, 1, 1}});
  for (double f0 : {10.0, 12.5, 17.3, 20.0}) {
    EigenTransferLookup lookup(table, f0);
    EXPECT_EQ(lookup.At(double{0.5f} * f0).xyz[0], 1.0f) << f0;
    EXPECT_EQ(lookup.At(f0).xyz[0], 3.0f) << f0;
    EXPECT_EQ(lookup.At(2 * f0).xyz[0], 1.0f) << f0;
    EXPECT_EQ(InterpolateTransferFunction(table, f0, f0, 2), 3.0) << f0;
    // A spectrum bin a rounding error past a row is still that row's factor to float precision.
    EXPECT_NEAR(InterpolateTransferFunction(table, f0 * (1 + 1e-9), f0, 1), 3.0, 1e-6) << f0;
  }
}

TEST(EigenTransferInterpolation, FindsTheNearestRowsOfAnUnsortedTableInOneWalk) {
  const EigenTransferTable table = Table({{3, 30, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}});
  EigenTransferLookup lookup(table, 2.0);  // rows at 6, 2 and 4 Hz
  const double expected[] = {10, 10, 15, 20, 25, 30, 30};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(lookup.At(i + 1.0).xyz[0], expected[i], 1e-5) << i + 1;
  }
}

TEST(EigenTransferInterpolation, FillingBinsGivesWhatEachLookupGives) {
  // Unsorted rows, two at one place, two within 0.001 Hz, and bins below and above the table.
  const EigenTransferTable table = Table({{3, 30, 3, 0.3f},
                                          {1, 10, 1, 0.1f},
                                          {2, 20, 2, 0.2f},
                                          {2, 25, 5, 0.5f},
                                          {2.00004f, 21, 7, 0.7f},
                                          {0.5f, 5, 9, 0.9f}});
  for (const double df : {0.01, 0.037, 1.0}) {
    constexpr int kBins = 1000;
    std::array<std::vector<float>, 3> filled;
    for (std::vector<float>& column : filled) column.assign(kBins, -1.0f);
    EigenTransferLookup(table, 2.5)
        .FillBins(df, kBins, {filled[0].data(), filled[1].data(), filled[2].data()});
    EigenTransferLookup lookup(table, 2.5);
    for (int j = 0; j < kBins; ++j) {
      const EigenTransferLookup::Factors factors = lookup.At(j * df);
      for (int c = 0; c < 3; ++c) ASSERT_EQ(filled[c][j], factors.xyz[c]) << df << " " << j;
    }
  }
  std::vector<float> none(4, -1.0f);
  EigenTransferLookup(EigenTransferTable{}, 1.0)
      .FillBins(0.5, 4, {none.data(), none.data(), none.data()});
  EXPECT_EQ(none, std::vector<float>(4, 0.0f));
}

}  // namespace
}  // namespace tembrix
