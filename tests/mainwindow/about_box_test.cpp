// The about box: opened by the main window's button, closed by OK, Enter or Escape, showing the
// figures gathered when it was created.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <regex>
#include <vector>

#include "mainwindow/vibration_about_form.h"
#include "tests/mainwindow/program_windows.h"

namespace tembrix {
namespace {

using AboutBox = testing::ProgramWindowsTest;

TEST_F(AboutBox, ShrinksToItsPanelAndShowsTheFiguresAsKilobytes) {
  const TVibration_about_form& about = *Vibration_about_form;
  EXPECT_EQ(about.Caption(), "About Tembrix");
  EXPECT_EQ(about.ClientWidth(), 356);
  EXPECT_EQ(about.ClientHeight(), 320);
  const std::regex kilobytes("([1-9][0-9]{0,2}(,[0-9]{3})*)? KB");
  for (const TLabel* figure : {about.PhysMem, about.AvailMem, about.TotalVirt, about.AvailVirt,
                               about.FreeDiskSpace, about.TotalMemoryAllocated}) {
    EXPECT_TRUE(std::regex_match(figure->Caption(), kilobytes)) << figure->Caption();
  }
  EXPECT_NE(about.PhysMem->Caption(), " KB");
  EXPECT_TRUE(std::regex_match(about.FreeRes->Caption(), std::regex("[0-9]{1,3} %")));
  EXPECT_EQ(about.ColorsAvailable->Caption(), "True Color");  // the offscreen screen has 32 bits
}

TEST_F(AboutBox, OpensByItsButtonAndClosesByOkEnterOrEscapeWithTheSameFigures) {
  TVibration_about_form& about = *Vibration_about_form;
  const std::string heap = about.TotalMemoryAllocated->Caption();
  for (int key : {0, int{Qt::Key_Return}, int{Qt::Key_Escape}}) {
    form->AboutButton->UserClick();
    ASSERT_TRUE(about.Visible());
    if (key == 0) {
      about.OKButton->UserClick();
    } else {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(&about, &press);
    }
    EXPECT_FALSE(about.Visible()) << key;
    // Memory used in between does not change what the box shows.
    const auto block = std::make_unique<std::vector<char>>(16 << 20, 1);
    EXPECT_EQ(about.TotalMemoryAllocated->Caption(), heap);
  }
}

}  // namespace
}  // namespace tembrix
