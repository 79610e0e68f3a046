#include "vcl/speed_button.h"

#include <gtest/gtest.h>

#include "vcl/form.h"
#include "vcl/panel.h"

namespace tembrix {
namespace {

// Two buttons of group 13 on different panels of one window, as "sum" and "aux" sit.
class SpeedButtonGroup : public ::testing::Test {
 protected:
  SpeedButtonGroup() {
    sum_ = new TSpeedButton(new TPanel(&form_));
    aux_ = new TSpeedButton(new TPanel(&form_));
    other_ = new TSpeedButton(&form_);
    sum_->SetGroupIndex(13);
    aux_->SetGroupIndex(13);
    other_->SetGroupIndex(14);
    other_->SetDown(true);
    sum_->OnClick = [this](QObject*) { clicks_.push_back("sum"); };
    aux_->OnClick = [this](QObject*) { clicks_.push_back("aux"); };
    other_->OnClick = [this](QObject*) { clicks_.push_back("other"); };
  }

  TForm form_;
  TSpeedButton* sum_;
  TSpeedButton* aux_;
  TSpeedButton* other_;
  std::vector<std::string> clicks_;
};

TEST_F(SpeedButtonGroup, DownFromCodeRunsNothingAndReleasesTheGroup) {
  sum_->SetDown(true);
  aux_->SetDown(true);
  EXPECT_FALSE(sum_->Down());
  EXPECT_TRUE(aux_->Down());
  EXPECT_TRUE(other_->Down());
  aux_->SetDown(false);
  EXPECT_FALSE(aux_->Down());
  EXPECT_FALSE(sum_->Down());  // every button of a group may be up
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(SpeedButtonGroup, UserClickTogglesReleasesOthersSilentlyThenRunsItsHandler) {
  aux_->SetDown(true);
  sum_->UserClick();
  EXPECT_TRUE(sum_->Down());
  EXPECT_FALSE(aux_->Down());
  EXPECT_TRUE(other_->Down());
  sum_->UserClick();
  EXPECT_FALSE(sum_->Down());
  EXPECT_EQ(clicks_, (std::vector<std::string>{"sum", "sum"}));
}

TEST(SpeedButton, WithoutGroupSpringsBackAndUnreachableOnesIgnoreTheUser) {
  TForm form;
  auto* panel = new TPanel(&form);
  auto* button = new TSpeedButton(panel);
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  button->SetDown(true);
  button->UserClick();
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(clicks, 1);
  panel->SetVisible(false);
  button->UserClick();
  panel->SetVisible(true);
  button->SetEnabled(false);
  button->UserClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tembrix
