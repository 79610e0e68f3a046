/*
 * Tests the file overview table's captions and the cells of one row. Option flags add column
 * groups: a combined date/time column, RMS maxima captions, and a peak-time group, which brings
 * the frequency columns with it. Cells show the duration with two decimals and maxima, frequencies
 * and times with four.
 */
#include "processing/file_overview_table.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

using Texts = std::vector<std::string>;

// 5000 samples at 1 ms give the 5.00 s duration in the cells.
FileOverviewValues Recording() {
  FileOverviewValues values;
  values.headerDate = "10.04.2023";
  values.headerTime = "14:05:33";
  values.numberOfSamples = 5000;
  values.timeIncrement = 1.0f;
  values.maxima = {1.23456, -0.5, 2};
  values.dominantFrequencies = {12.5, 25, 50.123456};
  values.peakTimes = {0.25, 1.5, 4.999};
  return values;
}

// With the date/time column, the three frequency columns are still laid out but keep blank
// captions.
TEST(FileOverviewTable, CaptionsOfEachMode) {
  EXPECT_EQ(FileOverviewCaptions({.dateTime = true}),
            (Texts{"filename", "date/time", "date", "time", "duration [s]", "samples", "x-max",
                   "y-max", "z-max"}));
  EXPECT_EQ(FileOverviewCaptions({.rmsMaxima = true, .maxTimes = true}),
            (Texts{"filename", "date", "time", "duration [s]", "samples", "RMS x-max", "RMS y-max",
                   "RMS z-max", "x-frequ", "y-frequ", "z-frequ", "x-time", "y-time", "z-time"}));
  EXPECT_EQ(FileOverviewCaptions({.dateTime = true, .maxTimes = true}),
            (Texts{"filename", "date/time", "date", "time", "duration [s]", "samples", "x-max",
                   "y-max", "z-max", "", "", "", "x-time", "y-time", "z-time"}));
}

// The combined cell rewrites the dotted day.month.year date as year_month_day before the time.
TEST(FileOverviewTable, RowCellsOfEachMode) {
  EXPECT_EQ(FileOverviewCells({.dateTime = true}, "rec.sg2", Recording()),
            (Texts{"rec.sg2", "2023_04_10/14:05:33", "10.04.2023", "14:05:33", "5.00", "5000",
                   "1.2346", "-0.5000", "2.0000"}));
  EXPECT_EQ(FileOverviewCells({.maxTimes = true}, "rec.sg2 c2", Recording()),
            (Texts{"rec.sg2 c2", "10.04.2023", "14:05:33", "5.00", "5000", "1.2346", "-0.5000",
                   "2.0000", "12.5000", "25.0000", "50.1235", "0.2500", "1.5000", "4.9990"}));
  // Cell 9 is the first frequency column, left blank as its caption is.
  EXPECT_EQ(FileOverviewCells({.dateTime = true, .maxTimes = true}, "rec.sg2", Recording())[9], "");
  EXPECT_EQ(FileOverviewCells({.dateTime = true, .maxTimes = true}, "rec.sg2", Recording())[14],
            "4.9990");
}

TEST(FileOverviewTable, FileWithoutDateOrWithoutLoadKeepsItsRow) {
  FileOverviewValues undated = Recording();
  undated.headerDate.clear();
  // Without a date the combined cell holds only the time.
  EXPECT_EQ(FileOverviewCells({.dateTime = true}, "a.sg2", undated)[1], "14:05:33");
  EXPECT_EQ(FileOverviewCells({.dateTime = true}, "a.sg2", undated)[2], "");
  // A file whose values could not be had still gets its name and ten empty cells.
  EXPECT_EQ(FileOverviewCells({}, "broken.sg2", std::nullopt),
            (Texts{"broken.sg2", "", "", "", "", "", "", "", "", "", ""}));
}

}  // namespace
}  // namespace tembrix
