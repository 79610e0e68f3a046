// A drop-down list, editable (csDropDown) or choice-only (csDropDownList). OnChange runs when the
// user picks an item or types; code changes run nothing.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>

#include "vcl/control.h"
#include "vcl/strings.h"

namespace tembrix {

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public QComboBox, public TControl {
 public:
  explicit TComboBox(QWidget* parent);
  ~TComboBox() override;

  TStrings& Items();
  const TStrings& Items() const;
  int ItemIndex() const { return currentIndex(); }
  // An index outside the list selects nothing.
  void SetItemIndex(int index);
  std::string Text() const { return currentText().toStdString(); }
  void SetText(const std::string& text);
  TComboBoxStyle Style() const;
  void SetStyle(TComboBoxStyle style);
  // Picks item `index` as the user does.
  void UserSelect(int index);

  TNotifyEvent OnChange;

 private:
  class ItemList;

  std::unique_ptr<ItemList> items_;
  QLineEdit* watchedEdit_ = nullptr;
};

}  // namespace tembrix
