/*
 * Keeps a TMemo's lines in a TStrings of its own. Every change through Lines rewrites the whole
 * widget text from the stored lines, and every edit the user makes is split back into lines. The
 * showing_ flag tells the two directions apart, so the widget's own textChanged signal during a
 * rewrite does not re-read what was just written.
 */
#include "vcl/memo.h"

namespace tembrix {

// The lines are kept here rather than read back from the widget, so an empty last line stays a
// line of its own; the user's edits are split into lines again.
class TMemo::LineList : public TStrings {
 public:
  explicit LineList(TMemo& memo) : memo_(memo) {
    connect(&memo_, &QPlainTextEdit::textChanged, &memo_, [this] {
      // Skipped while Show writes, because reading back would lose lines: the lines {""} join to
      // the text "", and ReadBack turns that into no lines at all.
      if (!showing_) ReadBack();
    });
  }

  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Get(int index) const override {
    CheckListIndex(index, Count());
    return lines_[static_cast<size_t>(index)];
  }
  void Put(int index, const std::string& text) override {
    CheckListIndex(index, Count());
    lines_[static_cast<size_t>(index)] = text;
    Show();
  }
  void Insert(int index, const std::string& text) override {
    // The bound is Count() + 1, so an index equal to Count() appends at the end.
    CheckListIndex(index, Count() + 1);
    lines_.insert(lines_.begin() + index, text);
    Show();
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    lines_.erase(lines_.begin() + index);
    Show();
  }
  void Clear() override {
    lines_.clear();
    Show();
  }

 private:
  void Show() {
    QStringList joined;
    for (const std::string& line : lines_) joined.push_back(QString::fromStdString(line));
    showing_ = true;
    memo_.setPlainText(joined.join('\n'));
    showing_ = false;
  }
  void ReadBack() {
    lines_.clear();
    const QString text = memo_.toPlainText();
    // An empty text reads as no lines rather than one empty line, while "a\nb\n" splits into three
    // lines, the last one empty.
    if (text.isEmpty()) return;
    for (const QString& line : text.split('\n')) lines_.push_back(line.toStdString());
  }

  TMemo& memo_;
  std::vector<std::string> lines_;
  bool showing_ = false;
};

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(ChildParent(parent)),
      TControl(this),
      lines_(std::make_unique<LineList>(*this)) {}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines() { return *lines_; }
const TStrings& TMemo::Lines() const { return *lines_; }

}  // namespace tembrix
