#include "vcl/list_box.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tembrix {

namespace {
// Marks a change made by code so the selection signal does not pass for the user's.
class CodeChange {
 public:
  explicit CodeChange(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~CodeChange() { flag_ = previous_; }
  CodeChange(const CodeChange&) = delete;
  CodeChange& operator=(const CodeChange&) = delete;

 private:
  bool& flag_;
  bool previous_;
};
}  // namespace

class TListBox::ItemList : public TStrings {
 public:
  explicit ItemList(TListBox& box) : box_(box) {}

  int Count() const override { return box_.count(); }
  std::string Get(int index) const override {
    CheckListIndex(index, Count());
    return box_.item(index)->text().toStdString();
  }
  void Put(int index, const std::string& text) override {
    CheckListIndex(index, Count());
    if (!box_.sorted_) {
      box_.item(index)->setText(QString::fromStdString(text));
      return;
    }
    Delete(index);
    Add(text);
  }
  void Insert(int index, const std::string& text) override {
    CheckListIndex(index, Count() + 1);
    const CodeChange change(box_.changingFromCode_);
    const int at = box_.sorted_ ? box_.SortedPosition(text) : index;
    box_.insertItem(at, QString::fromStdString(text));
  }
  int Add(const std::string& text) override {
    const int at = box_.sorted_ ? box_.SortedPosition(text) : Count();
    Insert(at, text);
    return at;
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    const CodeChange change(box_.changingFromCode_);
    delete box_.takeItem(index);
  }
  void Clear() override {
    const CodeChange change(box_.changingFromCode_);
    box_.clear();
  }
  // One insertion of all items, so a folder of thousands of files is listed at once.
  void Assign(const std::vector<std::string>& texts) override {
    std::vector<std::string> ordered = texts;
    if (box_.sorted_) SortListTexts(ordered);
    QStringList items;
    items.reserve(static_cast<qsizetype>(ordered.size()));
    for (const std::string& text : ordered) items.push_back(QString::fromStdString(text));
    const CodeChange change(box_.changingFromCode_);
    box_.clear();
    box_.addItems(items);
  }

 private:
  TListBox& box_;
};

bool ListTextLess(const std::string& a, const std::string& b) {
  const int folded =
      QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

namespace {
// The case-insensitive part of ListTextLess as a key: QString's case-insensitive comparison folds
// each UTF-16 unit on its own, a low surrogate together with the high one before it, and compares
// the folded values one by one, a shorter text first where one is the start of the other.
std::u32string FoldedKey(const std::string& text) {
  const QString units = QString::fromStdString(text);
  std::u32string key;
  key.reserve(static_cast<size_t>(units.size()));
  char32_t last = 0;
  for (const QChar unit : units) {
    char32_t codePoint = unit.unicode();
    if (QChar::isLowSurrogate(codePoint) && QChar::isHighSurrogate(last)) {
      codePoint = QChar::surrogateToUcs4(last, codePoint);
    }
    last = unit.unicode();
    key.push_back(QChar::toCaseFolded(codePoint));
  }
  return key;
}

// For a text of ASCII characters only, the folded key is the text with A to Z lowered: compared
// byte by byte it orders as the folded code points do, and needs no conversion to UTF-16.
std::string FoldedAsciiKey(const std::string& text) {
  std::string key = text;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class FoldKey>
void SortByFoldedKeys(std::vector<std::string>& texts, FoldKey foldKey) {
  struct Keyed {
    decltype(foldKey(texts.front())) folded;
    std::string text;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(texts.size());
  for (std::string& text : texts) keyed.push_back({foldKey(text), std::move(text)});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.folded != b.folded ? a.folded < b.folded : a.text < b.text;
  });
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].text);
}
}  // namespace

void SortListTexts(std::vector<std::string>& texts) {
  if (std::all_of(texts.begin(), texts.end(), IsAscii)) {
    SortByFoldedKeys(texts, FoldedAsciiKey);
  } else {
    SortByFoldedKeys(texts, FoldedKey);
  }
}

TListBox::TListBox(QWidget* parent)
    : QListWidget(ChildParent(parent)), TControl(this), items_(std::make_unique<ItemList>(*this)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!changingFromCode_) RunUserEvent([this] { Fire(OnClick, this); });
  });
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this] { RunUserEvent([this] { Fire(OnDblClick, this); }); });
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items() { return *items_; }
const TStrings& TListBox::Items() const { return *items_; }

int TListBox::ItemIndex() const {
  if (MultiSelect()) return currentRow();
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void TListBox::SetItemIndex(int index) {
  const CodeChange change(changingFromCode_);
  if (index < 0 || index >= count()) {
    if (!MultiSelect()) clearSelection();
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    return;
  }
  setCurrentRow(
      index, MultiSelect() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

bool TListBox::Selected(int index) const {
  CheckListIndex(index, count());
  return item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
  CheckListIndex(index, count());
  const CodeChange change(changingFromCode_);
  if (selected && !MultiSelect()) clearSelection();
  item(index)->setSelected(selected);
}

void TListBox::SetMultiSelect(bool multiSelect) {
  if (multiSelect == MultiSelect()) return;
  const CodeChange change(changingFromCode_);
  const int focused = currentRow();
  setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
  if (!multiSelect) {
    const bool focusedWasSelected = focused >= 0 && item(focused)->isSelected();
    clearSelection();
    if (focusedWasSelected) item(focused)->setSelected(true);
  }
}

void TListBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (!sorted) return;
  const CodeChange change(changingFromCode_);
  std::vector<QListWidgetItem*> taken;
  while (count() > 0) taken.push_back(takeItem(0));
  std::stable_sort(taken.begin(), taken.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
    return ListTextLess(a->text().toStdString(), b->text().toStdString());
  });
  for (QListWidgetItem* entry : taken) addItem(entry);
}

void TListBox::UserClickItem(int index) {
  if (index < 0 || index >= count() || !UserCanReach()) return;
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  emit itemClicked(item(index));
}

void TListBox::UserDblClickItem(int index) {
  if (index < 0 || index >= count() || !UserCanReach()) return;
  UserClickItem(index);
  emit itemDoubleClicked(item(index));
}

int TListBox::SortedPosition(const std::string& text) const {
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (!ListTextLess(text, item(middle)->text().toStdString())) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace tembrix
