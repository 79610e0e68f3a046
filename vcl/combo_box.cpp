/*
 * Backs TComboBox with ItemList, a TStrings view that reads and edits the box's own items with
 * index checks. OnChange is wired only to the user's actions: the activated signal for picks and
 * the line edit's textEdited for typing. SetStyle switches editability and connects each new line
 * edit once. UserSelect repeats a pick by setting the index and emitting activated.
 */
#include "vcl/combo_box.h"

#include <QLineEdit>

namespace tembrix {

class TComboBox::ItemList : public TStrings {
 public:
  explicit ItemList(TComboBox& box) : box_(box) {}

  int Count() const override { return box_.count(); }
  std::string Get(int index) const override {
    CheckListIndex(index, Count());
    return box_.itemText(index).toStdString();
  }
  void Put(int index, const std::string& text) override {
    CheckListIndex(index, Count());
    box_.setItemText(index, QString::fromStdString(text));
  }
  void Insert(int index, const std::string& text) override {
    // Count itself is a valid index here and appends at the end.
    CheckListIndex(index, Count() + 1);
    box_.insertItem(index, QString::fromStdString(text));
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    box_.removeItem(index);
  }
  void Clear() override { box_.clear(); }

 private:
  TComboBox& box_;
};

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(ChildParent(parent)), TControl(this), items_(std::make_unique<ItemList>(*this)) {
  // Starting as csDropDown creates the line edit, so typing is watched from the beginning.
  SetStyle(TComboBoxStyle::csDropDown);
  // activated is the user's pick; the edit's textEdited is the user's typing.
  connect(this, &QComboBox::activated, this,
          [this] { RunUserEvent([this] { Fire(OnChange, this); }); });
}

TComboBox::~TComboBox() = default;

TStrings& TComboBox::Items() { return *items_; }
const TStrings& TComboBox::Items() const { return *items_; }

void TComboBox::SetItemIndex(int index) {
  // An index out of range becomes -1, which Qt takes as no selection.
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TComboBox::SetText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  // findText gives -1 for an unknown text and so clears the selection; in csDropDown the edit
  // still shows the text.
  setCurrentIndex(findText(value));
  if (isEditable()) setEditText(value);
}

TComboBoxStyle TComboBox::Style() const {
  return isEditable() ? TComboBoxStyle::csDropDown : TComboBoxStyle::csDropDownList;
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  setEditable(style == TComboBoxStyle::csDropDown);
  QLineEdit* edit = lineEdit();
  // Comparing with watchedEdit_ keeps repeated SetStyle calls from connecting one edit twice,
  // which would run OnChange twice per keystroke.
  if (edit != nullptr && edit != watchedEdit_) {
    watchedEdit_ = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this] { RunUserEvent([this] { Fire(OnChange, this); }); });
  }
}

void TComboBox::UserSelect(int index) {
  if (index < 0 || index >= count() || !UserCanReach()) return;
  setCurrentIndex(index);
  // setCurrentIndex emits no activated, so emitting it sends the pick down the same OnChange path
  // as a real one.
  emit activated(index);
}

}  // namespace tembrix
