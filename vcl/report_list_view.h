// A table of text cells under column captions. Columns and rows count from 0; a cell holds at most
// 255 characters (longer texts are cut to their first 255). Rows can be selected one by one; the
// table or a range of it copies to the clipboard as tab-separated text.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace tembrix {

// A block of cells, both corners included.
struct TCellRange {
  int FirstColumn, FirstRow, LastColumn, LastRow;
};

class TReportListView : public QTreeWidget, public TControl {
 public:
  static constexpr size_t kMaxCellLength = 255;

  explicit TReportListView(QWidget* parent);

  int ColumnCount() const { return columnCount(); }
  // New columns have empty captions; cells of removed columns are gone.
  void SetColumnCount(int count);
  std::string ColumnCaption(int column) const;
  void SetColumnCaption(int column, const std::string& caption);
  int ColumnWidth(int column) const { return columnWidth(column); }
  void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
  // resizeColumnToContents, measuring a text that rows of AddRows repeat in the column once.
  void FitColumnToContents(int column);

  int RowCount() const { return topLevelItemCount(); }
  // Appends a row of empty cells and returns its index.
  int AddRow();
  // Appends a row per entry of `rows` holding its cells, cut as SetCell cuts them except the one of
  // `wholeColumn`: a text that must stay whole to be found again, such as a file name, is never
  // cut and is whole in the cell's tooltip too, for a column narrower than the text. Cells past
  // the last column are left out. The table changes once, where rows filled cell by cell change
  // it per cell, and keeps the texts as they come until it shows or measures them.
  void AddRows(std::vector<std::vector<std::string>> rows, int wholeColumn);
  // Removes every row; the columns stay.
  void ClearRows() { clear(); }
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);

  bool RowSelected(int row) const;
  void SelectRow(int row, bool selected);
  void DeselectAll() { clearSelection(); }

  // The cells of `range` as text: with captions, the range's column captions separated by tabs and
  // two line feeds; then one line per row, cells separated by tabs, each ending with a line feed.
  std::string RangeText(const TCellRange& range, bool withCaptions) const;
  void CopyToClipboard(const TCellRange& range, bool withCaptions);
  // The whole table with its captions.
  void CopyToClipboard();

  // A user's double click on row `row`, which becomes the selected row.
  void UserDblClickRow(int row);

  TNotifyEvent OnDblClick;

 private:
  class TextSizes;
  TextSizes* textSizes_;
};

}  // namespace tembrix
