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
  table->SetCell(2, 1, std::string(300, 'x'));
  EXPECT_EQ(table->Cell(2, 1).size(), 255u);
  table->SetCell(2, 1, "12");

  table->CopyToClipboard();
  EXPECT_EQ(ClipboardText(), "c1\tc2\tc3\n\n00\t01\t02\n10\t11\t12\n");
  EXPECT_EQ(table->RangeText({1, 1, 2, 1}, false), "11\t12\n");

  table->SelectRow(1, true);
  table->SelectRow(0, true);
  table->SelectRow(0, false);
  EXPECT_TRUE(table->RowSelected(1));
  EXPECT_FALSE(table->RowSelected(0));
  table->DeselectAll();
  EXPECT_FALSE(table->RowSelected(1));
  EXPECT_THROW(table->Cell(3, 0), std::out_of_range);
}

TEST(ReportListView, RowsAddedTogetherAreCutByCharactersExceptInTheWholeColumn) {
  TForm form;
  auto* table = new TReportListView(&form);
  table->SetColumnCount(3);
  table->AddRow();
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "\u00e4";
  const std::string name(300, 'n');
  table->AddRows({{name, umlauts, umlauts.substr(0, 2 * 200), "past the end"}, {"a"}}, 0);
  ASSERT_EQ(table->RowCount(), 3);
  EXPECT_EQ(table->Cell(0, 1), name);
  EXPECT_EQ(table->Cell(1, 1), umlauts.substr(0, 2 * 255)) << "255 characters of two bytes";
  EXPECT_EQ(table->Cell(2, 1), umlauts.substr(0, 2 * 200)) << "200 characters stay whole";
  EXPECT_EQ(table->RangeText({0, 2, 2, 2}, false), "a\t\t\n");
}

}  // namespace
}  // namespace tembrix
