// A list of texts. ItemIndex is the chosen item (-1 for none); with MultiSelect several items can
// be selected at once and ItemIndex is the focused one. Sorted keeps the items in case-insensitive
// order (the exact text breaks ties). OnClick runs when the user changes the selection, OnDblClick
// when the user double-clicks an item; code changes run neither.
// The rows share one size, that of the widest text, so a folder of tens of thousands of names is
// shown without measuring each name.
#pragma once

#include <QListView>
#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"
#include "vcl/strings.h"

namespace tembrix {

class ListBoxModel;

class TListBox : public QListView, public TControl {
 public:
  explicit TListBox(QWidget* parent);
  ~TListBox() override;

  TStrings& Items();
  const TStrings& Items() const;
  int ItemIndex() const;
  // Selects item `index` (-1 clears the selection); with MultiSelect only moves the focus.
  void SetItemIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  // The selected items' indexes in list order, found without visiting the items not selected.
  std::vector<int> SelectedIndexes() const;
  bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
  // Leaving multiple selection keeps only the focused item selected.
  void SetMultiSelect(bool multiSelect);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // While a walk lives, the code's changes of the chosen item move no view: the list is scrolled
  // to and drawn with the chosen item when the walk ends. For code that chooses every item in turn.
  class QuietWalk {
   public:
    explicit QuietWalk(TListBox& box);
    ~QuietWalk();
    QuietWalk(const QuietWalk&) = delete;
    QuietWalk& operator=(const QuietWalk&) = delete;

   private:
    TListBox& box_;
    bool wasBlocked_;
  };

  // A user's click on item `index` (a plain click: it becomes the only selected item).
  void UserClickItem(int index);
  void UserDblClickItem(int index);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 private:
  class ItemList;
  friend class ItemList;

  QModelIndex Row(int index) const;
  int SortedPosition(const std::string& text) const;

  ListBoxModel* model_;
  std::unique_ptr<ItemList> items_;
  bool sorted_ = false;
  bool changingFromCode_ = false;
};

}  // namespace tembrix
