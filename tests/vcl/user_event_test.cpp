#include "vcl/user_event.h"

#include <gtest/gtest.h>

#include "vcl/button.h"
#include "vcl/core/conversions.h"
#include "vcl/core/ini_file.h"
#include "vcl/core/message_sink.h"
#include "vcl/form.h"
#include "vcl/printer.h"
#include "vcl/radio_group.h"

namespace tembrix {
namespace {

// A user's click whose handler sets a radio group from code; the group's handler fails.
class FailingChain : public ::testing::Test {
 protected:
  FailingChain() {
    button_ = new TButton(&form_);
    group_ = new TRadioGroup(&form_);
    group_->Items().Assign({"a", "b"});
    group_->OnClick = [this](QObject*) {
      steps_.push_back("group");
      throw EConvertError("'abc' is not a valid integer value");
    };
    button_->OnClick = [this](QObject*) {
      steps_.push_back("button");
      group_->SetItemIndex(1);
      steps_.push_back("after");
    };
  }

  MessageRecorder boxes_;
  TForm form_;
  TButton* button_;
  TRadioGroup* group_;
  std::vector<std::string> steps_;
};

TEST_F(FailingChain, UserEventEndsTheChainWithOneErrorBox) {
  button_->UserClick();
  EXPECT_EQ(steps_, (std::vector<std::string>{"button", "group"}));
  ASSERT_EQ(boxes_.Entries().size(), 1u);
  EXPECT_EQ(boxes_.Entries()[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(boxes_.Entries()[0].type, TMsgDlgType::mtError);
  EXPECT_EQ(boxes_.Entries()[0].buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

TEST_F(FailingChain, CodeStartedChainPassesTheErrorOn) {
  EXPECT_THROW(group_->SetItemIndex(1), EConvertError);
  EXPECT_TRUE(boxes_.Entries().empty());
}

TEST(RunUserEvent, CatchesOnlyConversionSettingsAndPrinterErrors) {
  MessageRecorder boxes;
  EXPECT_FALSE(RunUserEvent([] { throw EIniFileException("Unable to write to /x/y.fil"); }));
  EXPECT_FALSE(RunUserEvent([] { throw EPrinter("Printer is not available"); }));
  EXPECT_TRUE(RunUserEvent([] {}));
  EXPECT_THROW(RunUserEvent([] { throw std::logic_error("bug"); }), std::logic_error);
  ASSERT_EQ(boxes.Entries().size(), 2u);
  EXPECT_EQ(boxes.Entries()[0].text, "Unable to write to /x/y.fil.");
  EXPECT_EQ(boxes.Entries()[1].text, "Printer is not available.");
}

TEST(Form, CloseErrorKeepsTheWindowOpen) {
  MessageRecorder boxes;
  TForm form;
  int shows = 0;
  bool failClose = true;
  form.OnShow = [&](QObject*) { ++shows; };
  form.OnClose = [&](QObject*) {
    if (failClose) throw EIniFileException("Unable to write to settings.fil");
  };
  form.Show();
  form.Show();  // already shown: no second OnShow
  form.UserClose();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(boxes.Entries().size(), 1u);
  EXPECT_THROW(form.Close(), EIniFileException);
  EXPECT_TRUE(form.Visible());

  failClose = false;
  form.Close();
  EXPECT_FALSE(form.Visible());
  form.Show();
  EXPECT_EQ(shows, 2);
}

}  // namespace
}  // namespace tembrix
