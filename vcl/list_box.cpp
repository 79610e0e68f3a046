/*
 * Drives a single-column list view over a ListBoxModel, exposing its texts as TStrings through
 * ItemList and its selection by index. Every change made from code runs under CodeChange, which
 * sets changingFromCode_ so that the selectionChanged handler fires OnClick only for the user's
 * changes. In sorted mode an insertion goes where SortedPosition finds, and a whole list is sorted
 * before one model reset. QuietWalk blocks selection signals for a batch of changes, then scrolls
 * and repaints once at its end.
 */
#include "vcl/list_box.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "vcl/list_box_model.h"
#include "vcl/list_text_order.h"

namespace tembrix {

namespace {
// Marks a change made by code so the selection signal does not pass for the user's.
class CodeChange {
 public:
  // Restores the earlier value rather than false, so a change nested in another keeps the flag set
  // until the outer one ends.
  explicit CodeChange(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~CodeChange() { flag_ = previous_; }
  CodeChange(const CodeChange&) = delete;
  CodeChange& operator=(const CodeChange&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

// A view of uniform rows asks for one row's size: this gives the size of the widest text, so no
// name is cut short. All rows share the view's font, and so the height the style gives a row.
class WidestRowDelegate : public QStyledItemDelegate {
 public:
  WidestRowDelegate(const ListBoxModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetricsF metrics(option.font);
    const ListBoxModel::WidestText widest = model_.Widest(metrics);
    // A negative row means no widest text was found, so the style's own size is used.
    if (widest.row < 0) return QStyledItemDelegate::sizeHint(option, index);
    QSize size = QStyledItemDelegate::sizeHint(option, index.siblingAtRow(widest.row));
    // Where the estimate exceeds the sample's own width, a kerned text may need more.
    const double laidOut =
        metrics.horizontalAdvance(QString::fromStdString(model_.Text(widest.row)));
    // For an estimate of 120.4 pixels and a laid-out width of 118, the row grows by 3.
    size.rwidth() += static_cast<int>(std::ceil(std::max(0.0, widest.width - laidOut)));
    return size;
  }

 private:
  const ListBoxModel& model_;
};
}  // namespace

class TListBox::ItemList : public TStrings {
 public:
  explicit ItemList(TListBox& box) : box_(box) {}

  int Count() const override { return box_.model_->Count(); }
  std::string Get(int index) const override {
    CheckListIndex(index, Count());
    return box_.model_->Text(index);
  }
  void Put(int index, const std::string& text) override {
    CheckListIndex(index, Count());
    if (!box_.sorted_) {
      box_.model_->Replace(index, text);
      return;
    }
    // A sorted list cannot keep a text at a given index. The old item is removed, and the new text
    // goes where its sort order puts it, so its index may change.
    Delete(index);
    Add(text);
  }
  void Insert(int index, const std::string& text) override {
    // An index equal to Count() is allowed, to append. In a sorted list the index is only checked,
    // and the text goes to its sorted position.
    CheckListIndex(index, Count() + 1);
    const CodeChange change(box_.changingFromCode_);
    box_.model_->Insert(box_.sorted_ ? box_.SortedPosition(text) : index, text);
  }
  int Add(const std::string& text) override {
    const int at = box_.sorted_ ? box_.SortedPosition(text) : Count();
    Insert(at, text);
    return at;
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    const CodeChange change(box_.changingFromCode_);
    box_.model_->Remove(index);
  }
  void Clear() override {
    const CodeChange change(box_.changingFromCode_);
    box_.model_->Reset({});
  }
  // One reset with all items, so a folder of thousands of files is listed at once.
  void Assign(const std::vector<std::string>& texts) override {
    std::vector<std::string> ordered = texts;
    // Sorted before the reset, so the model never holds an unsorted list.
    if (box_.sorted_) SortListTexts(ordered);
    const CodeChange change(box_.changingFromCode_);
    box_.model_->Reset(std::move(ordered));
  }

 private:
  TListBox& box_;
};

TListBox::TListBox(QWidget* parent)
    : QListView(ChildParent(parent)),
      TControl(this),
      model_(new ListBoxModel(this)),
      items_(std::make_unique<ItemList>(*this)) {
  setModel(model_);
  setItemDelegate(new WidestRowDelegate(*model_, this));
  // Uniform sizes let the view ask the delegate for one row's size only, which it takes from the
  // widest text.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!changingFromCode_) RunUserEvent([this] { Fire(OnClick, this); });
  });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this] { RunUserEvent([this] { Fire(OnDblClick, this); }); });
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items() { return *items_; }
const TStrings& TListBox::Items() const { return *items_; }

QModelIndex TListBox::Row(int index) const { return model_->index(index, 0); }

int TListBox::ItemIndex() const {
  const QModelIndex current = currentIndex();
  // With several selectable items, the current row is returned whether or not it is selected, or
  // -1 when there is none.
  if (MultiSelect()) return current.row();
  // The one selected item is nearly always the current one: asked first, without listing the
  // selection.
  if (current.isValid() && selectionModel()->isSelected(current)) return current.row();
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void TListBox::SetItemIndex(int index) {
  const CodeChange change(changingFromCode_);
  if (index < 0 || index >= model_->Count()) {
    // An index out of range clears the current item; only a single selection loses its selected
    // item too.
    if (!MultiSelect()) clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  // In multi-select mode this only moves the focus; the selection stays as it is.
  selectionModel()->setCurrentIndex(Row(index), MultiSelect()
                                                    ? QItemSelectionModel::NoUpdate
                                                    : QItemSelectionModel::ClearAndSelect);
}

bool TListBox::Selected(int index) const {
  CheckListIndex(index, model_->Count());
  return selectionModel()->isSelected(Row(index));
}

void TListBox::SetSelected(int index, bool selected) {
  CheckListIndex(index, model_->Count());
  const CodeChange change(changingFromCode_);
  if (selected && !MultiSelect()) clearSelection();
  selectionModel()->select(Row(index),
                           selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TListBox::SelCount() const {
  return static_cast<int>(selectionModel()->selectedIndexes().size());
}

TListBox::QuietWalk::QuietWalk(TListBox& box)
    : box_(box), wasBlocked_(box.selectionModel()->blockSignals(true)) {}

TListBox::QuietWalk::~QuietWalk() {
  // Restoring the previous blocked state keeps signals blocked for a walk nested in another. The
  // view heard of none of the changes, so it is scrolled to the current item and repainted once
  // here.
  box_.selectionModel()->blockSignals(wasBlocked_);
  if (box_.currentIndex().isValid()) box_.scrollTo(box_.currentIndex());
  box_.viewport()->update();
}

std::vector<int> TListBox::SelectedIndexes() const {
  // A single selection holds at most the chosen item: asked for, without listing the selection.
  if (!MultiSelect()) {
    const int index = ItemIndex();
    return index < 0 ? std::vector<int>{} : std::vector<int>{index};
  }
  std::vector<int> indexes;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
    indexes.push_back(index.row());
  }
  // The selection's rows need not come in row order.
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

void TListBox::SetMultiSelect(bool multiSelect) {
  if (multiSelect == MultiSelect()) return;
  const CodeChange change(changingFromCode_);
  const QModelIndex focused = currentIndex();
  setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
  if (!multiSelect) {
    // Leaving multi-select keeps only the focused item, and only if it was selected.
    const bool focusedWasSelected = focused.isValid() && selectionModel()->isSelected(focused);
    clearSelection();
    if (focusedWasSelected) selectionModel()->select(focused, QItemSelectionModel::Select);
  }
}

void TListBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  // Turning sorting off keeps the items in their present order.
  if (!sorted) return;
  std::vector<std::string> texts = Items().ToVector();
  // Stable, so texts that compare equal keep their order.
  std::stable_sort(texts.begin(), texts.end(), ListTextLess);
  const CodeChange change(changingFromCode_);
  model_->Reset(std::move(texts));
}

void TListBox::UserClickItem(int index) {
  if (index < 0 || index >= model_->Count() || !UserCanReach()) return;
  // Not under CodeChange, so this selection change fires OnClick as a user's click would.
  selectionModel()->setCurrentIndex(Row(index), QItemSelectionModel::ClearAndSelect);
  emit clicked(Row(index));
}

void TListBox::UserDblClickItem(int index) {
  if (index < 0 || index >= model_->Count() || !UserCanReach()) return;
  // Clicks first, so the item is selected and OnClick fires before OnDblClick.
  UserClickItem(index);
  emit doubleClicked(Row(index));
}

int TListBox::SortedPosition(const std::string& text) const {
  // Finds the first text that sorts after `text`, so a new text goes after its equals: among a, c,
  // c, d, a new c goes to index 3.
  int low = 0;
  int high = model_->Count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (!ListTextLess(text, model_->Text(middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace tembrix
