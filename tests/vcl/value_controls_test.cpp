// Code that sets a control's value runs its handler as the user's change does, once and only on a
// change; these are what the settings reader and the mode switches rely on.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "vcl/check_box.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/labeled_edit.h"
#include "vcl/radio_group.h"
#include "vcl/spin_edit.h"

namespace tembrix {
namespace {

TEST(RadioGroup, CodeRunsClickOnceAndOnlyOnChange) {
  TForm form;
  auto* group = new TRadioGroup(&form);
  group->Items().Assign({"seg2", "txt-instantel", "sgy"});
  group->SetItemIndex(0);
  std::vector<int> seen;
  group->OnClick = [&](QObject* sender) {
    EXPECT_EQ(sender, group);
    seen.push_back(group->ItemIndex());
  };

  group->SetItemIndex(0);  // already chosen
  group->SetItemIndex(2);
  group->SetItemIndex(2);
  group->UserClickItem(2);  // the user clicks the chosen item
  group->UserClickItem(1);
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST(RadioGroup, IndexIsLimitedToItemsAndItemsAreReplaceable) {
  TForm form;
  auto* group = new TRadioGroup(&form);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->Items().Assign({"a", "b", "c"});
  struct Case {
    int set, expected;
  };
  for (const Case& c : {Case{7, 2}, Case{-5, -1}, Case{1, 1}}) {
    group->SetItemIndex(c.set);
    EXPECT_EQ(group->ItemIndex(), c.expected) << c.set;
  }
  group->Items().Put(1, "B");
  EXPECT_EQ(group->Items()[1], "B");
  EXPECT_EQ(group->ItemIndex(), 1);
  group->Items().Delete(2);
  group->Items().Delete(1);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_THROW(group->Items().Get(3), std::out_of_range);
}

// Filling a group item by item makes each button once; a button keeps working for the item it
// shows while items are inserted before it or deleted.
TEST(RadioGroup, ButtonsAreMadeOnceAndClickTheirOwnItem) {
  TForm form;
  auto* group = new TRadioGroup(&form);
  group->Items().Add("b");
  QRadioButton* const first = group->findChild<QRadioButton*>();
  group->Items().Add("d");
  group->Items().Insert(0, "a");
  group->Items().Insert(2, "c");
  const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_TRUE(buttons.contains(first));
  EXPECT_EQ(first->text(), "b");

  std::vector<std::string> clicked;
  group->OnClick = [&](QObject*) { clicked.push_back(group->Items()[group->ItemIndex()]); };
  first->click();
  group->Items().Delete(0);
  group->UserClickItem(2);  // "d", now third
  first->click();
  EXPECT_EQ(clicked, (std::vector<std::string>{"b", "d", "b"}));
}

TEST(CheckBoxAndEdits, CodeChangesRunTheirHandlerOnlyWhenTheValueChanges) {
  TForm form;
  auto* check = new TCheckBox(&form);
  auto* edit = new TEdit(&form);
  auto* labeled = new TLabeledEdit(&form);
  auto* spin = new TSpinEdit(&form);
  spin->SetMinValue(10);
  spin->SetMaxValue(1000);
  int clicks = 0, edits = 0, labeledEdits = 0, spins = 0;
  check->OnClick = [&](QObject*) { ++clicks; };
  edit->OnChange = [&](QObject*) { ++edits; };
  labeled->OnChange = [&](QObject*) { ++labeledEdits; };
  spin->OnChange = [&](QObject*) { ++spins; };

  check->SetChecked(false);
  check->SetChecked(true);
  check->SetChecked(true);
  edit->SetText("1.5");
  edit->SetText("1.5");
  labeled->SetText("x");
  spin->SetValue(10);    // the minimum it already holds
  spin->SetValue(5000);  // limited to 1000
  spin->SetValue(1000);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(labeledEdits, 1);
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(spin->Value(), 1000);

  check->UserClick();
  edit->UserType("2");
  spin->UserSetValue(20);
  EXPECT_FALSE(check->Checked());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(spins, 2);
}

TEST(LabeledEdit, LabelFollowsTheEdit) {
  TForm form;
  auto* edit = new TLabeledEdit(&form);
  edit->EditLabel().SetCaption("time increment (ms): ");
  edit->SetLabelPosition(TLabelPosition::lpLeft);
  edit->SetBounds(200, 50, 80, 20);
  const TLabel& label = edit->EditLabel();
  EXPECT_EQ(label.Left() + label.Width() + edit->LabelSpacing(), 200);
  edit->SetVisible(false);
  EXPECT_FALSE(label.Visible());
}

}  // namespace
}  // namespace tembrix
