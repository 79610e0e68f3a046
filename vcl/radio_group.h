// A captioned group of radio buttons laid out in Columns. ItemIndex is -1 for none. Setting it
// from code to another item runs OnClick at once, exactly as the user's click on that item does;
// setting the item already chosen, or clicking it, runs nothing. The items are readable and
// replaceable one by one; changing them keeps the choice where it still exists and runs nothing.
#pragma once

#include <QGroupBox>
#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"
#include "vcl/strings.h"

class QRadioButton;

namespace tembrix {

class TRadioGroup : public QGroupBox, public TControl {
 public:
  explicit TRadioGroup(QWidget* parent);
  ~TRadioGroup() override;

  std::string Caption() const { return title().toStdString(); }
  void SetCaption(const std::string& caption) {
    setTitle(QString::fromStdString(caption));
    ArrangeButtons();
  }
  TStrings& Items();
  const TStrings& Items() const;
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int ItemIndex() const { return itemIndex_; }
  // Below -1 gives -1, past the last item gives the last item.
  void SetItemIndex(int index);
  // Clicks item `index` as the user does.
  void UserClickItem(int index);

  TNotifyEvent OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class ItemList;
  friend class ItemList;

  void InsertButton(int index, const std::string& text);
  // Deletes the buttons first .. end - 1.
  void DeleteButtons(int first, int end);
  void ButtonsChanged();
  std::vector<int> ColumnWidths(int rows, int available) const;
  void ArrangeButtons();
  void ShowChoice();
  void ButtonClicked(int index);

  std::unique_ptr<ItemList> items_;
  std::vector<QRadioButton*> buttons_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace tembrix
