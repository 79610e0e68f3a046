/*
 * Tests how handler errors reach the user. A user's action runs its handler through RunUserEvent.
 * That call catches any exception, shows its text in one error box ending in a full stop, and
 * returns false. The same chain started from code lets the exception through and shows no box. A
 * form whose close handler throws stays open.
 */
#include "vcl/user_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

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
      // Never reached: the group's error ends the button's handler as well.
      steps_.push_back("after");
    };
  }

  // Declared first, so it exists before the form and controls whose boxes it records.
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
  // The box adds a full stop to the exception's text.
  EXPECT_EQ(boxes_.Entries()[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(boxes_.Entries()[0].type, TMsgDlgType::mtError);
  EXPECT_EQ(boxes_.Entries()[0].buttons, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

TEST_F(FailingChain, CodeStartedChainPassesTheErrorOn) {
  EXPECT_THROW(group_->SetItemIndex(1), EConvertError);
  EXPECT_TRUE(boxes_.Entries().empty());
}

TEST(RunUserEvent, ShowsEveryErrorInOneBoxAndLetsNoneThrough) {
  struct Case {
    std::function<void()> handler;
    const char* text;
  };
  const Case cases[] = {
      {[] { throw EConvertError("'x' is not a valid integer value"); },
       "'x' is not a valid integer value."},
      {[] {
         EConvertError error("'x' is not a valid integer value");
         // The file and line are shown on lines of their own after the message.
         error.SetFile("/data/m_bad.csv");
         error.SetLine(3);
         throw error;
       },
       "'x' is not a valid integer value.\n/data/m_bad.csv\nline 3"},
      {[] { throw EIniFileException("Unable to write to /x/y.fil"); },
       "Unable to write to /x/y.fil."},
      {[] { throw EPrinter("Printing in progress"); }, "Printing in progress."},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw std::logic_error("bug"); }, "bug."},
      {[] { throw 42; }, "Unknown error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh recorder for each case, so each case counts only its own box.
    MessageRecorder boxes;
    EXPECT_FALSE(RunUserEvent(c.handler));
    ASSERT_EQ(boxes.Entries().size(), 1u);
    EXPECT_EQ(boxes.Entries()[0].text, c.text);
    EXPECT_EQ(boxes.Entries()[0].type, TMsgDlgType::mtError);
  }
  MessageRecorder boxes;
  // A handler that returns normally gives true and shows nothing.
  EXPECT_TRUE(RunUserEvent([] {}));
  EXPECT_TRUE(boxes.Entries().empty());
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
  // The close handler throws: one box is shown and the window stays open.
  form.UserClose();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(boxes.Entries().size(), 1u);
  // Closing from code passes the error to the caller, and the window again stays open.
  EXPECT_THROW(form.Close(), EIniFileException);
  EXPECT_TRUE(form.Visible());

  failClose = false;
  form.Close();
  EXPECT_FALSE(form.Visible());
  form.Show();
  // Reopening after a real close runs OnShow again, while the second Show above did not.
  EXPECT_EQ(shows, 2);
}

}  // namespace
}  // namespace tembrix
