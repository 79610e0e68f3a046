#include "vcl/report_list_view.h"

#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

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

// A row of AddRows keeps its cells as they came and makes a cell a QString only when the table
// asks for it (rows on screen, rows measured for a column's width): tens of thousands of rows
// are added without a QString and a QVariant per cell. It answers as a row whose cells were set
// by setText, and the whole column's also by setToolTip; a cell or tip set afterwards is kept
// and answered by the item as usual.
class TextRow : public QTreeWidgetItem {
 public:
  TextRow(std::vector<std::string> cells, int wholeColumn)
      : cells_(std::move(cells)), wholeColumn_(wholeColumn) {}

  QVariant data(int column, int role) const override {
    if (Holds(column, role)) {
      const std::string& text = cells_[Slot(column)];
      return column == wholeColumn_ ? QString::fromStdString(text) : CellText(text);
    }
    return QTreeWidgetItem::data(column, role);
  }

  // True while every question about the row is answered from its texts: nothing was set since.
  bool HoldsAll() const { return released_.empty() && columnCount() == 0; }

  void setData(int column, int role, const QVariant& value) override {
    // Its display and edit texts are one, as the item has them.
    if (Holds(column, role)) Release(role == Qt::ToolTipRole ? TipSlot() : Slot(column));
    QTreeWidgetItem::setData(column, role, value);
  }

 private:
  static size_t Slot(int column) { return static_cast<size_t>(column); }
  size_t TipSlot() const { return cells_.size(); }
  bool Holds(int column, int role) const {
    if (column < 0 || Slot(column) >= cells_.size()) return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return !Released(Slot(column));
    return role == Qt::ToolTipRole && column == wholeColumn_ && !Released(TipSlot());
  }
  bool Released(size_t slot) const { return !released_.empty() && released_[slot]; }
  void Release(size_t slot) {
    if (released_.empty()) released_.resize(cells_.size() + 1, false);
    released_[slot] = true;
  }

  std::vector<std::string> cells_;
  int wholeColumn_;
  std::vector<bool> released_;  // per cell, and last the whole column's tip; empty while none is
};

// The option fields that decide an item's size, besides its data.
bool SameMeasure(const QStyleOptionViewItem& a, const QStyleOptionViewItem& b) {
  return a.rect == b.rect && a.features == b.features && a.state == b.state && a.font == b.font &&
         a.decorationSize == b.decorationSize && a.displayAlignment == b.displayAlignment &&
         a.textElideMode == b.textElideMode && a.direction == b.direction;
}
}  // namespace

// While a column is fitted, a row of AddRows that holds nothing but its texts is measured by its
// text alone: the view measures every cell of a column with one option, so a text that the column
// repeats (a date, a count, a frequency) is laid out once. Any other row, and a measure with
// another option (a row's height), is measured as usual.
class TReportListView::TextSizes : public QStyledItemDelegate {
 public:
  explicit TextSizes(TReportListView& view) : QStyledItemDelegate(&view), view_(view) {}

  void Begin() { measuring_ = true; }
  void End() {
    measuring_ = false;
    sizes_.clear();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* row = dynamic_cast<const TextRow*>(view_.itemFromIndex(index));
    if (!measuring_ || row == nullptr || !row->HoldsAll()) {
      return QStyledItemDelegate::sizeHint(option, index);
    }
    if (!SameMeasure(option, measure_)) {
      sizes_.clear();
      measure_ = option;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto known = sizes_.constFind(text);
    if (known != sizes_.cend()) return *known;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes_.insert(text, size);
    return size;
  }

 private:
  TReportListView& view_;
  bool measuring_ = false;
  mutable QStyleOptionViewItem measure_;
  mutable QHash<QString, QSize> sizes_;
};

TReportListView::TReportListView(QWidget* parent)
    : QTreeWidget(ChildParent(parent)), TControl(this) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setColumnCount(0);
  // Every column keeps the width it is given; the last one does not fill the rest.
  header()->setStretchLastSection(false);
  textSizes_ = new TextSizes(*this);
  setItemDelegate(textSizes_);
  connect(this, &QTreeWidget::itemDoubleClicked, this,
          [this] { RunUserEvent([this] { Fire(OnDblClick, this); }); });
}

void TReportListView::SetColumnCount(int count) {
  const int old = columnCount();
  setColumnCount(std::max(0, count));
  for (int column = old; column < columnCount(); ++column) headerItem()->setText(column, "");
}

void TReportListView::FitColumnToContents(int column) {
  textSizes_->Begin();
  resizeColumnToContents(column);
  textSizes_->End();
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

void TReportListView::AddRows(std::vector<std::vector<std::string>> rows, int wholeColumn) {
  const size_t columns = static_cast<size_t>(columnCount());
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (std::vector<std::string>& cells : rows) {
    if (cells.size() > columns) cells.resize(columns);
    items.push_back(new TextRow(std::move(cells), wholeColumn));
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
