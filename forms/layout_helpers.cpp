/*
 * Implements the layout factories, which build the window contents. Each factory creates a control
 * with `new` under the given parent, sets the properties its arguments name, and returns the
 * control without placing it; Place sets the bounds, and Label sets only the top left corner.
 * DesignWindow sets the caption, client size and font. ScrollContents moves only the children that
 * exist when it is called, so it has to run after every control has been made.
 */
#include "forms/layout_helpers.h"

namespace tembrix::layout {

void DesignWindow(TForm* form, const std::string& caption, int clientWidth, int clientHeight) {
  form->SetCaption(caption);
  form->SetClientWidth(clientWidth);
  form->SetClientHeight(clientHeight);
  form->Font().SetName("Tahoma");
  form->Font().SetHeight(11);
}

TScrollBox* ScrollContents(TForm* form) {
  // The child list is copied before the scroll box is created, so the box, itself a new child of
  // the form, is not moved onto its own page.
  const QObjectList children = form->children();
  auto* box = new TScrollBox(form);
  box->setFrameShape(QFrame::NoFrame);
  // The scroll ranges equal the design client size, so the page scrolls only when the window is
  // smaller than DesignWindow made it, for example smaller than 603 by 655 for the display dialog.
  box->HorzScrollBar().SetRange(form->ClientWidth());
  box->VertScrollBar().SetRange(form->ClientHeight());
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Children that are not widgets, and child windows, stay with the form.
    if (widget == nullptr || widget->isWindow()) continue;
    // Qt hides a widget when it changes parent, so the hidden state and geometry are read first
    // and restored after the move. A control hidden at design, such as the peak-data panel,
    // therefore stays hidden, and a shown one reappears at its old position.
    const bool hidden = widget->isHidden();
    const QRect bounds = widget->geometry();
    widget->setParent(&box->Page());
    widget->setGeometry(bounds);
    widget->setVisible(!hidden);
  }
  // Filling the client area, the box follows the window's size while the page keeps the design
  // size.
  box->SetAlign(TAlign::alClient);
  return box;
}

TGroupBox* GroupBox(QWidget* parent, const std::string& caption) {
  auto* group = new TGroupBox(parent);
  group->SetCaption(caption);
  return group;
}

TRadioGroup* RadioGroup(QWidget* parent, const std::string& caption,
                        const std::vector<std::string>& items, int columns, int itemIndex) {
  auto* group = new TRadioGroup(parent);
  group->SetCaption(caption);
  group->SetColumns(columns);
  group->Items().Assign(items);
  // The items are assigned before the index, so `itemIndex` selects among the new items.
  group->SetItemIndex(itemIndex);
  return group;
}

TCheckBox* CheckBox(QWidget* parent, const std::string& caption, bool checked,
                    const std::string& hint) {
  auto* box = new TCheckBox(parent);
  box->SetCaption(caption);
  box->SetChecked(checked);
  box->SetHint(hint);
  return box;
}

TLabeledEdit* LabeledEdit(QWidget* parent, const std::string& label, TLabelPosition position,
                          const std::string& hint) {
  auto* edit = new TLabeledEdit(parent);
  edit->SetLabelPosition(position);
  edit->EditLabel().SetCaption(label);
  edit->SetHint(hint);
  return edit;
}

TLabeledEdit* PresetEdit(QWidget* parent, const std::string& label, TLabelPosition position,
                         const std::string& text) {
  TLabeledEdit* edit = LabeledEdit(parent, label, position);
  edit->SetText(text);
  return edit;
}

TButton* Button(QWidget* parent, const std::string& caption) {
  auto* button = new TButton(parent);
  button->SetCaption(caption);
  return button;
}

TLabel* Label(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent);
  label->SetCaption(caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

TSpinEdit* SpinEdit(QWidget* parent, int minValue, int maxValue, int value) {
  auto* edit = new TSpinEdit(parent);
  edit->SetMinValue(minValue);
  edit->SetMaxValue(maxValue);
  edit->SetValue(value);
  return edit;
}

}  // namespace tembrix::layout
