/*
 * Tests a report-style table view. Cells set one at a time are cut to 255 characters. Copying
 * gives tab-separated text: the captions first, then an empty line, then one line per row.
 * Selection and reads past the columns are checked per row. Rows added in one batch must answer
 * exactly as rows filled cell by cell. Fitting a column to its contents must give the width that
 * measuring every cell gives.
 */
#include "vcl/report_list_view.h"

#include <gtest/gtest.h>

#include "vcl/clipboard.h"
#include "vcl/form.h"

namespace tembrix {
namespace {

TEST(ReportListView, CellsAreCutAt255CharactersAndCopiedAsTabText) {
  TForm form;
  auto* table = new TReportListView(&form);
  table->SetColumnCount(3);
  const char* captions[] = {"c1", "c2", "c3"};
  const char* cells[2][3] = {{"00", "01", "02"}, {"10", "11", "12"}};
  for (int column = 0; column < 3; ++column) table->SetColumnCaption(column, captions[column]);
  for (int row = 0; row < 2; ++row) {
    table->AddRow();
    for (int column = 0; column < 3; ++column) table->SetCell(column, row, cells[row][column]);
  }
  // Setting 300 characters shows the cut; the cell is then set back to "12" so the copy below sees
  // the plain rows.
  table->SetCell(2, 1, std::string(300, 'x'));
  EXPECT_EQ(table->Cell(2, 1).size(), 255u);
  table->SetCell(2, 1, "12");

  table->CopyToClipboard();
  EXPECT_EQ(ClipboardText(), "c1\tc2\tc3\n\n00\t01\t02\n10\t11\t12\n");
  // The range runs from column 1 to column 2 in row 1, so only that row's last two cells come out.
  EXPECT_EQ(table->RangeText({1, 1, 2, 1}, false), "11\t12\n");

  table->SelectRow(1, true);
  table->SelectRow(0, true);
  // Selecting adds a row to the selection rather than replacing it, so deselecting row 0 leaves
  // row 1 selected.
  table->SelectRow(0, false);
  EXPECT_TRUE(table->RowSelected(1));
  EXPECT_FALSE(table->RowSelected(0));
  table->DeselectAll();
  EXPECT_FALSE(table->RowSelected(1));
  // Column 3 is past the three columns, so reading it throws instead of giving an empty cell.
  EXPECT_THROW(table->Cell(3, 0), std::out_of_range);
}

TEST(ReportListView, RowsAddedTogetherAreCutByCharactersExceptInTheWholeColumn) {
  TForm form;
  auto* table = new TReportListView(&form);
  table->SetColumnCount(3);
  table->AddRow();
  std::string umlauts;
  // Each character is two bytes in UTF-8, so 300 of them make 600 bytes and a cut at 255
  // characters ends at byte 510.
  for (int i = 0; i < 300; ++i) umlauts += "\u00e4";
  const std::string name(300, 'n');
  // The table already holds one row, so these two rows become rows 1 and 2. The second row gives
  // only column 0.
  table->AddRows({{name, umlauts, umlauts.substr(0, 2 * 200), "past the end"}, {"a"}}, 0);
  ASSERT_EQ(table->RowCount(), 3);
  // Column 0 keeps all 300 characters here, although SetCell cut a 300-character cell in the first
  // test.
  EXPECT_EQ(table->Cell(0, 1), name);
  EXPECT_EQ(table->Cell(1, 1), umlauts.substr(0, 2 * 255)) << "255 characters of two bytes";
  EXPECT_EQ(table->Cell(2, 1), umlauts.substr(0, 2 * 200)) << "200 characters stay whole";
  // Row 2 was given only column 0, so the cells after it come out empty between the tabs.
  EXPECT_EQ(table->RangeText({0, 2, 2, 2}, false), "a\t\t\n");
}

// A row added with others answers every question as a row filled cell by cell does, also after
// its cells and tips are set anew, whole names, cut texts and cells past its own included.
TEST(ReportListView, RowsAddedTogetherAnswerAsRowsFilledCellByCell) {
  TForm form;
  auto* table = new TReportListView(&form);
  table->SetColumnCount(4);
  const std::string longName(300, 'n');
  const std::vector<std::vector<std::string>> cells = {{longName, "1.5", "", std::string(260, 'v')},
                                                       {"b"}};
  table->AddRows(cells, 0);
  auto* filled = new TReportListView(&form);
  filled->SetColumnCount(4);
  for (const std::vector<std::string>& row : cells) {
    const int added = filled->AddRow();
    for (size_t column = 0; column < row.size(); ++column) {
      filled->SetCell(static_cast<int>(column), added, row[column]);
    }
    // Column 0's text and tip are set on the item with the whole string, so this table also keeps
    // the 300-character name that the batch-added table shows.
    filled->topLevelItem(added)->setText(0, QString::fromStdString(row[0]));
    filled->topLevelItem(added)->setToolTip(0, QString::fromStdString(row[0]));
  }
  auto expectSame = [&](const char* after) {
    for (int row = 0; row < 2; ++row) {
      // Column 4 is one past the four columns, so the comparison also covers what a row answers
      // beyond its cells.
      for (int column = 0; column < 5; ++column) {
        for (const int role : {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole}) {
          EXPECT_EQ(table->topLevelItem(row)->data(column, role),
                    filled->topLevelItem(row)->data(column, role))
              << after << ": row " << row << " column " << column << " role " << role;
        }
      }
    }
  };
  expectSame("adding");
  for (TReportListView* each : {table, filled}) {
    each->SetCell(0, 0, "renamed");
    each->SetCell(1, 0, "2.5");
    // Row 1 was given only one cell, so column 2 is set past the cells it was added with.
    each->SetCell(2, 1, "past its cells");
    each->topLevelItem(0)->setToolTip(1, "a tip");
  }
  expectSame("setting cells");
  // Renaming the cell does not touch column 0's tip, which still holds the whole name.
  EXPECT_EQ(table->topLevelItem(0)->toolTip(0).toStdString(), longName);
  for (TReportListView* each : {table, filled}) each->topLevelItem(0)->setToolTip(0, "new tip");
  expectSame("setting the tip");
  EXPECT_EQ(table->RangeText({0, 0, 3, 1}, false), filled->RangeText({0, 0, 3, 1}, false));
}

// Fitting lays out a text the column repeats once, and the columns come out as wide as measuring
// every cell makes them: with repeated texts, with a row whose cell has a larger font of its own
// and after the table's font changed.
TEST(ReportListView, FittedColumnsAreAsWideAsEveryCellMeasured) {
  TForm form;
  auto* table = new TReportListView(&form);
  table->SetColumnCount(3);
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 300; ++i) {
    rows.push_back(
        {"file" + std::to_string(i), i % 3 == 0 ? "1.5" : "07.01.2013", std::to_string(i % 7)});
  }
  table->AddRows(rows, 0);
  auto widths = [table](bool fitted) {
    std::vector<int> result;
    for (int column = 0; column < 3; ++column) {
      if (fitted) {
        table->FitColumnToContents(column);
      } else {
        // This is the widget's own resize, which measures every cell and serves as the reference
        // width.
        table->resizeColumnToContents(column);
      }
      result.push_back(table->ColumnWidth(column));
    }
    return result;
  };
  EXPECT_EQ(widths(true), widths(false));
  const std::vector<int> plain = widths(false);
  QFont larger = table->font();
  larger.setPointSize(larger.pointSize() * 3);
  // Row 5 shows "07.01.2013" in column 1, now at three times the point size.
  table->topLevelItem(5)->setFont(1, larger);
  const std::vector<int> withLargerCell = widths(false);
  // This guards the next check: the larger cell must really widen the column, or the fitted widths
  // would prove nothing.
  ASSERT_GT(withLargerCell[1], plain[1]);
  EXPECT_EQ(widths(true), withLargerCell);
  table->setFont(larger);
  EXPECT_EQ(widths(true), widths(false));
}

}  // namespace
}  // namespace tembrix
