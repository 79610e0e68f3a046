/*
 * Reads and writes a control's value as text by testing the object against each known control
 * class in turn and using the first that matches. HasValueText, ValueText and SetValueText test
 * the same classes in the same order, so a control that has a value in one has it in all three.
 */
#include "vcl/control_values.h"

#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/core/conversions.h"
#include "vcl/edit.h"
#include "vcl/folder_tree.h"
#include "vcl/list_box.h"
#include "vcl/radio_group.h"
#include "vcl/speed_button.h"
#include "vcl/spin_edit.h"

namespace tembrix {

namespace {
template <typename Control>
Control* As(const QObject& object) {
  // The const_cast lets one helper serve both the const and non-const callers; dynamic_cast yields
  // nullptr for any other class, which makes each call a type test.
  return dynamic_cast<Control*>(const_cast<QObject*>(&object));
}
}  // namespace

bool HasValueText(const QObject& control) {
  return As<TRadioGroup>(control) || As<TCheckBox>(control) || As<TEdit>(control) ||
         As<TSpeedButton>(control) || As<TSpinEdit>(control) || As<TListBox>(control) ||
         As<TComboBox>(control) || As<TFolderTree>(control);
}

// For example, a radio group on its third item gives "2", and a checked check box gives "-1"
// through BoolToStr's default form.
std::string ValueText(const QObject& control) {
  if (auto* group = As<TRadioGroup>(control)) return IntToStr(group->ItemIndex());
  if (auto* box = As<TCheckBox>(control)) return BoolToStr(box->Checked());
  if (auto* edit = As<TEdit>(control)) return edit->Text();
  if (auto* button = As<TSpeedButton>(control)) return BoolToStr(button->Down());
  if (auto* spin = As<TSpinEdit>(control)) return IntToStr(spin->Value());
  if (auto* list = As<TListBox>(control)) return IntToStr(list->ItemIndex());
  if (auto* combo = As<TComboBox>(control)) return IntToStr(combo->ItemIndex());
  if (auto* tree = As<TFolderTree>(control)) return tree->Directory();
  return "";
}

// Each conversion runs before its setter, so a text that throws EConvertError leaves the control
// unchanged.
bool SetValueText(QObject& control, const std::string& text) {
  if (auto* group = As<TRadioGroup>(control)) {
    group->SetItemIndex(StrToInt(text));
  } else if (auto* box = As<TCheckBox>(control)) {
    box->SetChecked(StrToBool(text));
  } else if (auto* edit = As<TEdit>(control)) {
    edit->SetText(text);
  } else if (auto* button = As<TSpeedButton>(control)) {
    button->SetDown(StrToBool(text));
  } else if (auto* spin = As<TSpinEdit>(control)) {
    spin->SetValue(StrToInt(text));
  } else if (auto* list = As<TListBox>(control)) {
    // Only the list box is clamped here: with 3 items, "7" or "-5" becomes -1, no selection, while
    // the other controls get StrToInt's value as it is.
    const int index = StrToInt(text);
    list->SetItemIndex(index >= 0 && index < list->Items().Count() ? index : -1);
  } else if (auto* combo = As<TComboBox>(control)) {
    combo->SetItemIndex(StrToInt(text));
  } else if (auto* tree = As<TFolderTree>(control)) {
    tree->SetDirectory(text);
  } else {
    // No class matched, so nothing was converted or set.
    return false;
  }
  return true;
}

}  // namespace tembrix
