/*
 * Tests the sink that every message box and input query passes through. A MessageRecorder installs
 * itself as the current sink for its lifetime, records each box's text, type and buttons, and
 * answers from queued buttons and texts; without one, the default sink prints to standard error
 * and answers with the first button.
 */
#include "vcl/core/message_sink.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

using Buttons = TMsgDlgButtons;

TEST(MessageRecorder, RecordsTheThreeKindsOfBoxAndAnswersFromTheScript) {
  MessageRecorder recorder;
  // A queued answer goes to the next box shown, whatever its buttons, and a question with none
  // queued gets true.
  recorder.AnswerNext(TMsgDlgBtn::mbNo);
  ShowErrorBox("wrong format chosen - please check");
  ShowInformationBox("done");
  EXPECT_TRUE(AskYesNo("overwrite?"));  // the script's mbNo went to the error box
  recorder.AnswerNext(TMsgDlgBtn::mbNo);
  EXPECT_FALSE(AskYesNo("again?"));

  const auto& entries = recorder.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "wrong format chosen - please check");
  EXPECT_EQ(entries[0].type, TMsgDlgType::mtError);
  // Error boxes carry only Abort, information boxes only OK, and questions are information boxes
  // with Yes and No.
  EXPECT_EQ(entries[0].buttons, Buttons{TMsgDlgBtn::mbAbort});
  EXPECT_EQ(entries[1].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(entries[1].buttons, Buttons{TMsgDlgBtn::mbOK});
  EXPECT_EQ(entries[2].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(entries[2].buttons, (Buttons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
  EXPECT_EQ(entries[3].text, "again?");
  recorder.Clear();
  EXPECT_TRUE(recorder.Entries().empty());
}

TEST(MessageRecorder, AnswersInputQueriesWithScriptedTextOrCancels) {
  MessageRecorder recorder;
  recorder.EnterNext("new curve");
  std::string value = "preset";
  EXPECT_TRUE(InputQuery("compliance curve", "name:", value));
  EXPECT_EQ(value, "new curve");
  // No text is queued now, so the query cancels and leaves the value as it was.
  EXPECT_FALSE(InputQuery("compliance curve", "name:", value));
  EXPECT_EQ(value, "new curve");

  ASSERT_EQ(recorder.Entries().size(), 2u);
  // Caption and prompt are recorded joined by a newline.
  EXPECT_EQ(recorder.Entries()[0].text, "compliance curve\nname:");
  EXPECT_EQ(recorder.Entries()[0].type, TMsgDlgType::mtCustom);
  EXPECT_TRUE(recorder.Entries()[0].buttons.empty());
}

TEST(MessageRecorder, RestoresTheSinkItReplaced) {
  MessageRecorder outer;
  {
    MessageRecorder inner;
    // A recorder becomes the sink as soon as it is made and hands back the one it replaced when
    // destroyed, so recorders nest.
    EXPECT_EQ(&Messages(), &inner);
    ShowInformationBox("inner");
    EXPECT_EQ(inner.Entries().size(), 1u);
  }
  EXPECT_EQ(&Messages(), &outer);
  ShowInformationBox("outer");
  EXPECT_EQ(outer.Entries().size(), 1u);
}

TEST(DefaultMessageSink, PrintsToStderrAndAnswersWithTheFirstButton) {
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(AskYesNo("proceed?"));
  EXPECT_EQ(Messages().Show("retry?", TMsgDlgType::mtWarning,
                            {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel}),
            TMsgDlgBtn::mbRetry);
  std::string value = "kept";
  // The default sink takes no typed input: the query returns false and keeps the value.
  EXPECT_FALSE(InputQuery("caption", "prompt", value));
  EXPECT_EQ(value, "kept");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("proceed?"), std::string::npos);
  EXPECT_NE(printed.find("retry?"), std::string::npos);
  EXPECT_NE(printed.find("prompt"), std::string::npos);
}

}  // namespace
}  // namespace tembrix
