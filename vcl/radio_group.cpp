#include "vcl/radio_group.h"

#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "vcl/group_frame.h"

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
    group_.ArrangeButtons();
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

// Each column is as wide as its widest item and the room left over is shared out, so that a long
// item keeps its distance from the next column; where the items do not fit, the columns share the
// width equally.
std::vector<int> TRadioGroup::ColumnWidths(int rows, int available) const {
  const int columns = (static_cast<int>(buttons_.size()) + rows - 1) / rows;
  std::vector<int> widths(static_cast<size_t>(columns), 0);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    int& width = widths[i / static_cast<size_t>(rows)];
    width = std::max(width, buttons_[i]->sizeHint().width());
  }
  int spare = available;
  for (const int width : widths) spare -= width;
  for (int c = 0; c < columns; ++c) {
    int& width = widths[static_cast<size_t>(c)];
    width = spare >= 0 ? width + spare / columns : std::max(0, available / columns);
  }
  return widths;
}

void TRadioGroup::ArrangeButtons() {
  const int count = static_cast<int>(buttons_.size());
  if (count == 0) return;
  // The rows share the height below the caption line and items run down the first column, then
  // down the next, as the VCL arranges them.
  const int rows = (count + columns_ - 1) / columns_;
  const QRect client = GroupFrameLayout(rect(), fontMetrics(), title()).client;
  const int free = std::max(0, client.height());
  const int buttonHeight = free / rows;
  const int topMargin = client.top() + (free % rows) / 2;
  const std::vector<int> widths = ColumnWidths(rows, client.width() - 2);
  int left = client.left() + 1;
  for (int i = 0; i < count; ++i) {
    const int width = widths[static_cast<size_t>(i / rows)];
    buttons_[static_cast<size_t>(i)]->setGeometry(left, (i % rows) * buttonHeight + topMargin,
                                                  width, buttonHeight);
    if (i % rows == rows - 1) left += width;
  }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

void TRadioGroup::paintEvent(QPaintEvent*) { PaintGroupFrame(*this, title()); }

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
