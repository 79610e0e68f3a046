#include "vcl/radio_group.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

namespace tembrix {

class TRadioGroup::ItemList : public TStrings {
 public:
  explicit ItemList(TRadioGroup& group) : group_(group) {}

  int Count() const override { return static_cast<int>(texts_.size()); }
  std::string Get(int index) const override {
    CheckListIndex(index, Count());
    return texts_[static_cast<size_t>(index)];
  }
  void Put(int index, const std::string& text) override {
    CheckListIndex(index, Count());
    texts_[static_cast<size_t>(index)] = text;
    group_.buttons_[static_cast<size_t>(index)]->setText(QString::fromStdString(text));
  }
  void Insert(int index, const std::string& text) override {
    CheckListIndex(index, Count() + 1);
    texts_.insert(texts_.begin() + index, text);
    group_.InsertButton(index, text);
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    texts_.erase(texts_.begin() + index);
    group_.DeleteButtons(index, index + 1);
  }
  void Clear() override {
    texts_.clear();
    group_.DeleteButtons(0, static_cast<int>(group_.buttons_.size()));
  }

 private:
  TRadioGroup& group_;
  std::vector<std::string> texts_;
};

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(ChildParent(parent)), TControl(this), items_(std::make_unique<ItemList>(*this)) {}

TRadioGroup::~TRadioGroup() = default;

TStrings& TRadioGroup::Items() { return *items_; }
const TStrings& TRadioGroup::Items() const { return *items_; }

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, items_->Count() - 1);
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ShowChoice();
  Fire(OnClick, this);
}

void TRadioGroup::UserClickItem(int index) {
  if (UserCanReach() && index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[static_cast<size_t>(index)]->click();
  }
}

// Only the new button is made, so filling a group item by item makes each button once.
void TRadioGroup::InsertButton(int index, const std::string& text) {
  auto* button = new QRadioButton(QString::fromStdString(text), this);
  // The choice is kept here, so "none" is possible and a click on the chosen item is no change.
  button->setAutoExclusive(false);
  // The button asks for its place when clicked: items inserted before it move it.
  connect(button, &QRadioButton::clicked, this, [this, button] {
    const auto place = std::find(buttons_.begin(), buttons_.end(), button);
    ButtonClicked(static_cast<int>(place - buttons_.begin()));
  });
  button->show();
  buttons_.insert(buttons_.begin() + index, button);
  ButtonsChanged();
}

void TRadioGroup::DeleteButtons(int first, int end) {
  for (int i = first; i < end; ++i) delete buttons_[static_cast<size_t>(i)];
  buttons_.erase(buttons_.begin() + first, buttons_.begin() + end);
  ButtonsChanged();
}

// The choice stays at its index where the items still reach it.
void TRadioGroup::ButtonsChanged() {
  itemIndex_ = std::min(itemIndex_, static_cast<int>(buttons_.size()) - 1);
  ArrangeButtons();
  ShowChoice();
}

void TRadioGroup::ArrangeButtons() {
  const int count = static_cast<int>(buttons_.size());
  if (count == 0) return;
  // As the VCL arranges them: the rows share the height below the caption line, the columns
  // share the width, and items run down the first column, then down the next. A group without a
  // caption gives its line to the rows.
  const int rows = (count + columns_ - 1) / columns_;
  const int captionHeight = title().isEmpty() ? 2 : QFontMetrics(font()).height();
  const int free = std::max(0, height() - captionHeight - 5);
  const int buttonHeight = free / rows;
  const int topMargin = captionHeight + 1 + (free % rows) / 2;
  const int buttonWidth = std::max(0, (width() - 6) / columns_);
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<size_t>(i)]->setGeometry((i / rows) * buttonWidth + 4,
                                                  (i % rows) * buttonHeight + topMargin,
                                                  buttonWidth, buttonHeight);
  }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

void TRadioGroup::ShowChoice() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
  }
}

void TRadioGroup::ButtonClicked(int index) {
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  ShowChoice();
  if (changed) RunUserEvent([this] { Fire(OnClick, this); });
}

}  // namespace tembrix
