/*
 * Checks that NAMED registers each object under its variable's name, that FindWindow finds only
 * top-level windows by that name, and that FindControl resolves "Window.Control" through nested
 * parents. A control is found by the window plus its own name, whatever panel lies between them.
 */
#include "vcl/control_names.h"

#include <gtest/gtest.h>

#include "vcl/check_box.h"
#include "vcl/form.h"
#include "vcl/panel.h"

namespace tembrix {
namespace {

TEST(ControlNames, FindsWindowsAndNestedControlsByTheirMembersNames) {
  TForm* Settings_Form = nullptr;
  TPanel* OptionPanel = nullptr;
  TCheckBox* KeepValues = nullptr;
  NAMED(Settings_Form) = new TForm;
  NAMED(OptionPanel) = new TPanel(Settings_Form);
  NAMED(KeepValues) = new TCheckBox(OptionPanel);

  EXPECT_EQ(FindWindow("Settings_Form"), Settings_Form);
  EXPECT_EQ(FindControl("Settings_Form"), Settings_Form);
  EXPECT_EQ(FindControl("Settings_Form.KeepValues"), KeepValues);
  EXPECT_EQ(FindControl("Settings_Form.Missing"), nullptr);
  EXPECT_EQ(FindControl("Other_Form.KeepValues"), nullptr);
  EXPECT_EQ(FindWindow("KeepValues"), nullptr);  // a control is no window
  delete Settings_Form;
}

}  // namespace
}  // namespace tembrix
