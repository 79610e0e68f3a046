/*
 * Drives the dialog classes through ScriptedDialogs, which supplies scripted answers and records
 * each dialog shown, and checks how VCL filter strings turn into Qt's form.
 */
#include "vcl/dialogs.h"

#include <gtest/gtest.h>

#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

TEST(Dialogs, ScriptedAnswersAndCancelChangeNothing) {
  ScriptedDialogs script;
  script.AnswerOpen({"/data/a.sg2", "/data/b.sg2"});
  TOpenDialog open;
  open.Title = "choose the file";
  open.InitialDir = "/data/";
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/data/a.sg2");
  // Of the two scripted files only the first is taken, since no multiple selection was asked for.
  EXPECT_EQ(open.Files.size(), 1u);  // no multiple selection asked for

  TSaveTextFileDialog save;
  save.FileName = "proposed.txt";
  // With no save answer scripted, Execute returns false and leaves FileName as proposed.
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "proposed.txt");

  script.AnswerColor(clRed);
  TColorDialog color;
  EXPECT_TRUE(color.Execute());
  EXPECT_EQ(color.Color, clRed);

  ASSERT_EQ(script.ShownDialogs().size(), 3u);
  EXPECT_EQ(script.ShownDialogs()[0].title, "choose the file");
  EXPECT_EQ(script.ShownDialogs()[1].kind, ScriptedDialogs::Kind::SaveText);
}

TEST(Dialogs, FiltersBecomeQtFilters) {
  struct Case {
    const char* vcl;
    const char* qt;
  };
  // Description|pattern pairs become "description (patterns)" joined by ";;", with ';' between
  // patterns turned into spaces. A lone description gets "(*)", and empty text stays empty.
  for (const Case& c : {Case{"Text files|*.txt|All files|*", "Text files (*.txt);;All files (*)"},
                        Case{"Pictures|*.jpg;*.jpeg", "Pictures (*.jpg *.jpeg)"},
                        Case{"seg2", "seg2 (*)"}, Case{"", ""}}) {
    EXPECT_EQ(QtFileFilter(c.vcl), c.qt) << c.vcl;
  }
}

}  // namespace
}  // namespace tembrix
