#include "vcl/report_list_view.h"

#include <QHeaderView>
#include <algorithm>

#include "vcl/clipboard.h"
#include "vcl/strings.h"

namespace tembrix {

namespace {
QString CellText(const std::string& text) {
  // A text of no more bytes than the limit has no more characters either.
  if (text.size() <= TReportListView::kMaxCellLength) return QString::fromStdString(text);
  const QList<uint> characters = QString::fromStdString(text).toUcs4();
  if (characters.size() <= static_cast<qsizetype>(TReportListView::kMaxCellLength)) {
    return QString::fromStdString(text);
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                           static_cast<qsizetype>(TReportListView::kMaxCellLength));
}
}  // namespace

TReportListView::TReportListView(QWidget* parent)
    : QTreeWidget(ChildParent(parent)), TControl(this) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setColumnCount(0);
  // Every column keeps the width it is given; the last one does not fill the rest.
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemDoubleClicked, this,
          [this] { RunUserEvent([this] { Fire(OnDblClick, this); }); });
}

void TReportListView::SetColumnCount(int count) {
  const int old = columnCount();
  setColumnCount(std::max(0, count));
  for (int column = old; column < columnCount(); ++column) headerItem()->setText(column, "");
}

std::string TReportListView::ColumnCaption(int column) const {
  CheckListIndex(column, columnCount());
  return headerItem()->text(column).toStdString();
}

void TReportListView::SetColumnCaption(int column, const std::string& caption) {
  CheckListIndex(column, columnCount());
  headerItem()->setText(column, QString::fromStdString(caption));
}

int TReportListView::AddRow() {
  addTopLevelItem(new QTreeWidgetItem);
  return topLevelItemCount() - 1;
}

void TReportListView::AddRows(const std::vector<std::vector<std::string>>& rows, int wholeColumn) {
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::vector<std::string>& cells : rows) {
    auto* item = new QTreeWidgetItem;
    const int columns = std::min(columnCount(), static_cast<int>(cells.size()));
    // From the last column on: an item grows its lists of cells one column at a time to the
    // column set, so the first text set sizes them once for the whole row.
    for (int column = columns - 1; column >= 0; --column) {
      const std::string& text = cells[static_cast<size_t>(column)];
      if (column == wholeColumn) {
        item->setText(column, QString::fromStdString(text));
        item->setToolTip(column, QString::fromStdString(text));
      } else {
        item->setText(column, CellText(text));
      }
    }
    items.push_back(item);
  }
  addTopLevelItems(items);
}

std::string TReportListView::Cell(int column, int row) const {
  CheckListIndex(column, columnCount());
  CheckListIndex(row, RowCount());
  return topLevelItem(row)->text(column).toStdString();
}

void TReportListView::SetCell(int column, int row, const std::string& text) {
  CheckListIndex(column, columnCount());
  CheckListIndex(row, RowCount());
  topLevelItem(row)->setText(column, CellText(text));
}

bool TReportListView::RowSelected(int row) const {
  CheckListIndex(row, RowCount());
  return topLevelItem(row)->isSelected();
}

void TReportListView::SelectRow(int row, bool selected) {
  CheckListIndex(row, RowCount());
  topLevelItem(row)->setSelected(selected);
}

std::string TReportListView::RangeText(const TCellRange& range, bool withCaptions) const {
  const int firstColumn = std::max(0, range.FirstColumn);
  const int lastColumn = std::min(columnCount() - 1, range.LastColumn);
  const int firstRow = std::max(0, range.FirstRow);
  const int lastRow = std::min(RowCount() - 1, range.LastRow);
  std::string text;
  auto line = [&](auto cellText) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (column > firstColumn) text += '\t';
      text += cellText(column);
    }
  };
  if (withCaptions) {
    line([this](int column) { return headerItem()->text(column).toStdString(); });
    text += "\n\n";
  }
  for (int row = firstRow; row <= lastRow; ++row) {
    line([this, row](int column) { return topLevelItem(row)->text(column).toStdString(); });
    text += '\n';
  }
  return text;
}

void TReportListView::CopyToClipboard(const TCellRange& range, bool withCaptions) {
  SetClipboardText(RangeText(range, withCaptions));
}

void TReportListView::CopyToClipboard() {
  CopyToClipboard({0, 0, columnCount() - 1, RowCount() - 1}, true);
}

void TReportListView::UserDblClickRow(int row) {
  if (row < 0 || row >= RowCount() || !UserCanReach()) return;
  clearSelection();
  topLevelItem(row)->setSelected(true);
  emit itemDoubleClicked(topLevelItem(row), 0);
}

}  // namespace tembrix
