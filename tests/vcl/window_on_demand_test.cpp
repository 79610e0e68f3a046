#include "vcl/window_on_demand.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

struct ToolForm : TForm {
  ToolForm() { ++made; }
  static inline int made = 0;
};

class WindowOnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override { ToolForm::made = 0; }
  void TearDown() override {
    tool.Destroy();
    SetWindowMadeHandler(nullptr);
  }
  WindowOnDemand<ToolForm> tool{"Tool_form"};
};

// The main window asks about a tool whenever it runs a load or follows the mouse: "is it open",
// "did it send this", "close it". A window never made is closed, shows nothing and sent nothing.
TEST_F(WindowOnDemandTest, QueriesAnswerWithoutMakingTheWindow) {
  QObject sender;
  EXPECT_FALSE(tool.Visible());
  EXPECT_FALSE(tool == &sender);
  EXPECT_TRUE(&sender != tool);
  EXPECT_FALSE(tool == nullptr);  // a handler called from code has no sender
  tool.Close();
  EXPECT_EQ(tool.IfMade(), nullptr);
  EXPECT_EQ(ToolForm::made, 0);

  tool->Show();
  EXPECT_TRUE(tool.Visible());
  EXPECT_TRUE(tool == tool.IfMade());
  EXPECT_FALSE(tool == &sender);
  tool.Close();
  EXPECT_FALSE(tool.Visible());
  EXPECT_EQ(ToolForm::made, 1);
}

TEST_F(WindowOnDemandTest, UseOrNameMakesTheWindowOnceAndHandsItToTheHandler) {
  std::vector<TForm*> handed;
  SetWindowMadeHandler([&](TForm& window) { handed.push_back(&window); });
  EXPECT_EQ(MakeWindowOnDemand("No_form"), nullptr);
  TForm* named = MakeWindowOnDemand("Tool_form");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named, tool.IfMade());
  EXPECT_EQ(named->objectName().toStdString(), "Tool_form");
  EXPECT_EQ(&*tool, named);
  EXPECT_EQ(MakeWindowOnDemand("Tool_form"), named);
  EXPECT_EQ(ToolForm::made, 1);
  EXPECT_EQ(handed, std::vector<TForm*>{named});
}

TEST(WindowOnDemand, AWindowOnDemandThatIsGoneCannotBeNamed) {
  { const WindowOnDemand<ToolForm> passing("Passing_form"); }
  EXPECT_EQ(MakeWindowOnDemand("Passing_form"), nullptr);
}

}  // namespace
}  // namespace tembrix
