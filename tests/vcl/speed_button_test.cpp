/*
 * Tests grouped buttons, which share a group index even across panels. Setting one down from code
 * silently releases the others in its group. A user click toggles the button, releases the group,
 * then runs only its own handler. A button without a group springs back, and one on a hidden panel
 * or disabled ignores the user. Glyphs must match the style's standard icons pixel for pixel.
 */
#include "vcl/speed_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "vcl/form.h"
#include "vcl/panel.h"
#include "vcl/standard_glyph.h"

namespace tembrix {
namespace {

// Two buttons of group 13 on different panels of one window, as "sum" and "aux" sit.
class SpeedButtonGroup : public ::testing::Test {
 protected:
  SpeedButtonGroup() {
    sum_ = new TSpeedButton(new TPanel(&form_));
    aux_ = new TSpeedButton(new TPanel(&form_));
    // Sits in group 14 and starts down, to show a change in group 13 never touches another group.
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
  // Pressing aux releases sum in its group, while other in group 14 stays down.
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
  // Sum's click releases aux without running aux's handler, so only "sum" is recorded.
  EXPECT_TRUE(sum_->Down());
  EXPECT_FALSE(aux_->Down());
  EXPECT_TRUE(other_->Down());
  // A second click on the down button raises it again and still runs the handler.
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
  // With no group, the button comes back up after the click even though code had set it down.
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(clicks, 1);
  panel->SetVisible(false);
  button->UserClick();
  panel->SetVisible(true);
  button->SetEnabled(false);
  button->UserClick();
  // Neither the click behind the hidden panel nor the click on the disabled button ran the
  // handler.
  EXPECT_EQ(clicks, 1);
}

// A glyph draws what the style's own picture draws: at the button's size, disabled, and with the
// pixels of a screen of high resolution.
TEST(StandardGlyph, DrawsAsTheStylesPicture) {
  for (const QStyle::StandardPixmap picture :
       {QStyle::SP_ArrowBack, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
        QStyle::SP_FileDialogDetailedView}) {
    const QIcon style = QApplication::style()->standardIcon(picture);
    const QIcon glyph = StandardGlyph(picture);
    for (const int pixels : {16, 12, 32}) {
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        SCOPED_TRACE(testing::Message() << picture << " at " << pixels << " mode " << mode);
        const QSize size(pixels, pixels);
        EXPECT_EQ(glyph.actualSize(size, mode), style.actualSize(size, mode));
        EXPECT_EQ(glyph.pixmap(size, mode).toImage(), style.pixmap(size, mode).toImage());
      }
    }
    const QImage sharp = glyph.pixmap(QSize(16, 16), 2.0).toImage();
    EXPECT_EQ(sharp, style.pixmap(QSize(16, 16), 2.0).toImage());
    // At a pixel ratio of 2.0, a 16 by 16 request gives a 32 by 32 image.
    EXPECT_EQ(sharp.size(), QSize(32, 32));
  }
}

}  // namespace
}  // namespace tembrix
