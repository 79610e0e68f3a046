// Building blocks of the window layouts: a control created with its design caption, items,
// default and hint, and placed at its design pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/labeled_edit.h"
#include "vcl/radio_group.h"
#include "vcl/scroll_box.h"
#include "vcl/spin_edit.h"

namespace tembrix::layout {

// A window at its design client size with its caption and the font its controls inherit.
void DesignWindow(TForm* form, const std::string& caption, int clientWidth, int clientHeight);

// Moves the controls made so far on `form` onto a page of the window's design client size that
// scrolls when the window is smaller (a screen lower or narrower than the design), and returns
// the scroll box. Controls keep their positions on the page.
TScrollBox* ScrollContents(TForm* form);

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
  control->SetBounds(left, top, width, height);
  return control;
}

TGroupBox* GroupBox(QWidget* parent, const std::string& caption);
TRadioGroup* RadioGroup(QWidget* parent, const std::string& caption,
                        const std::vector<std::string>& items, int columns, int itemIndex);
// A radio group whose items are an enum's names, in the enum's order.
template <size_t N>
TRadioGroup* RadioGroup(QWidget* parent, const std::string& caption,
                        const std::array<const char*, N>& names, int columns, int itemIndex) {
  return RadioGroup(parent, caption, std::vector<std::string>(names.begin(), names.end()), columns,
                    itemIndex);
}
TCheckBox* CheckBox(QWidget* parent, const std::string& caption, bool checked,
                    const std::string& hint = "");
TLabeledEdit* LabeledEdit(QWidget* parent, const std::string& label, TLabelPosition position,
                          const std::string& hint = "");
// A labelled edit that starts with `text`.
TLabeledEdit* PresetEdit(QWidget* parent, const std::string& label, TLabelPosition position,
                         const std::string& text);
TButton* Button(QWidget* parent, const std::string& caption);
// A label sized to its caption, with its top left corner at (left, top).
TLabel* Label(QWidget* parent, const std::string& caption, int left, int top);
TSpinEdit* SpinEdit(QWidget* parent, int minValue, int maxValue, int value);

}  // namespace tembrix::layout
