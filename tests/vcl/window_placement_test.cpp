/*
 * Checks the window-placement rules, first through tables of stored rectangles and screen
 * rectangles, then on real TForm windows against the primary screen's available geometry.
 * PlaceOnScreens is expected to leave a reachable rectangle alone, move a lost one inside the
 * nearest screen and raise its size to the minimum. FitOnScreen is expected to also shrink a
 * window to the working area less its frame. The form tests check that KeepOnScreen and
 * FitToScreen move the widget, while KeptBounds holds the stored rectangle until a later SetBounds
 * replaces it.
 */
#include "vcl/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "vcl/form.h"

namespace tembrix {
namespace {

// Size floor for every PlaceOnScreens case; zero, negative and 10x10 sizes are raised to it.
const QSize kMinimum(300, 200);
const QRect kLaptop(0, 0, 1400, 900);
// A second monitor to the right of the first, its top lower.
const QRect kRightMonitor(1400, 200, 1920, 1080);

TEST(WindowPlacement, KeepsAReachableGeometryAndMovesALostOneOntoTheNearestScreen) {
  struct Case {
    const char* what;
    QRect stored;
    QList<QRect> screens;
    QRect placed;
  };
  // For example, the lost window at 3000,1500 on the laptop lands at 1400-800=600 and 900-600=300.
  // A 10x10 overlap at a corner counts as lost too. Toward the right monitor, x becomes
  // 3320-800=2520 and y rises to that monitor's top, 200.
  const Case cases[] = {
      {"on the screen", {100, 50, 800, 600}, {kLaptop}, {100, 50, 800, 600}},
      {"partly off, still grabbable", {1300, 800, 800, 600}, {kLaptop}, {1300, 800, 800, 600}},
      {"on the second monitor",
       {2000, 300, 800, 600},
       {kLaptop, kRightMonitor},
       {2000, 300, 800, 600}},
      {"from another monitor setup", {3000, 1500, 800, 600}, {kLaptop}, {600, 300, 800, 600}},
      {"left of every screen",
       {-5000, 100, 800, 600},
       {kLaptop, kRightMonitor},
       {0, 100, 800, 600}},
      {"nearer the second monitor",
       {4000, 100, 800, 600},
       {kLaptop, kRightMonitor},
       {2520, 200, 800, 600}},
      {"only its corner on the screen", {1390, 890, 800, 600}, {kLaptop}, {600, 300, 800, 600}},
      {"wider than the screen", {3000, 0, 2000, 600}, {kLaptop}, {0, 0, 2000, 600}},
      {"a negative width", {100, 50, -50, 600}, {kLaptop}, {100, 50, 300, 600}},
      {"no size at all, off screen", {3000, 1500, 0, 0}, {kLaptop}, {1100, 700, 300, 200}},
      {"no screen known", {3000, 1500, 10, 10}, {}, {3000, 1500, 300, 200}},
  };
  for (const Case& c : cases) {
    // The case name is printed with a failure, so a failing row can be found.
    EXPECT_EQ(PlaceOnScreens(c.stored, c.screens, kMinimum), c.placed) << c.what;
  }
}

TEST(WindowPlacement, AShownWindowFitsTheWorkingAreaOfItsScreen) {
  // A small laptop screen with a panel at its top, and a large monitor to its right.
  const QRect small(0, 28, 1024, 572);
  const QRect large(1024, 0, 1920, 1080);
  const QMargins frame(4, 24, 4, 4);
  struct Case {
    const char* what;
    QRect window;
    QMargins frame;
    QList<QRect> screens;
    QRect fitted;
  };
  // With the frame 4,24,4,4 the window fits at 0+4, 28+24 and shrinks to 1024-8 by 572-28. The
  // far-off window ends at 2944-500=2444 on the large monitor.
  const Case cases[] = {
      {"fits as it is", {100, 100, 800, 400}, {}, {small}, {100, 100, 800, 400}},
      {"the design size, larger than the screen", {0, 0, 1198, 605}, {}, {small}, small},
      {"a dialog taller than the screen", {200, 50, 603, 655}, {}, {small}, {200, 28, 603, 572}},
      {"with its frame", {0, 0, 1198, 605}, frame, {small}, {4, 52, 1016, 544}},
      {"partly past the right edge", {500, 100, 600, 450}, {}, {small}, {424, 100, 600, 450}},
      {"mostly on the large monitor",
       {1500, 900, 800, 600},
       {},
       {small, large},
       {1500, 480, 800, 600}},
      {"far off every screen", {9000, 50, 500, 450}, {}, {small, large}, {2444, 50, 500, 450}},
      {"never below its minimum", {0, 0, 900, 700}, {}, {{0, 0, 400, 300}}, {0, 0, 500, 400}},
      {"no screen known", {3000, 1500, 600, 500}, {}, {}, {3000, 1500, 600, 500}},
  };
  for (const Case& c : cases) {
    // Every case uses a 500x400 minimum, which beats the 400x300 screen in the minimum case.
    EXPECT_EQ(FitOnScreen(c.window, c.frame, c.screens, {500, 400}), c.fitted) << c.what;
  }
}

TEST(WindowPlacement, AWindowWithoutAMinimumStaysLargeEnoughToGrab) {
  TForm form;
  // A fresh form sets no minimum, yet the usable size must still be positive.
  const QSize usable = UsableMinimumSize(form);
  EXPECT_GT(usable.width(), 0);
  EXPECT_GT(usable.height(), 0);
  form.setMinimumSize(500, 400);
  EXPECT_EQ(UsableMinimumSize(form), QSize(500, 400));
}

TEST(WindowPlacement, KeepOnScreenBringsAWindowBackOntoTheSystemsScreen) {
  TForm form;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Placed far past the bottom-right corner, the 200x100 window must come back wholly inside the
  // working area.
  form.SetBounds(screen.right() + 2000, screen.bottom() + 1000, 200, 100);
  KeepOnScreen(form);
  EXPECT_TRUE(screen.contains(form.geometry()))
      << form.geometry().x() << "," << form.geometry().y();
  // A zero size at a reachable spot keeps its position but grows to the usable minimum.
  form.SetBounds(screen.left() + 10, screen.top() + 10, 0, 0);
  KeepOnScreen(form);
  EXPECT_EQ(form.geometry().topLeft(), screen.topLeft() + QPoint(10, 10));
  EXPECT_EQ(form.geometry().size(), UsableMinimumSize(form));
}

TEST(WindowPlacement, AFitToASmallerScreenIsForTheSessionAndAMoveIsKept) {
  TForm form;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect stored(screen.left() + 20, screen.top() + 30, screen.width() + 500,
                     screen.height() + 300);
  form.SetBounds(stored.left(), stored.top(), stored.width(), stored.height());
  // The stored size exceeds the screen by 500x300, so the fit has to shrink it.
  FitToScreen(form);
  // Room is left for the title bar, and the window is not as large as the whole screen.
  EXPECT_TRUE(screen.contains(QRect(form.pos(), form.size())));
  EXPECT_LT(form.height(), screen.height());
  // The fit changes only the shown geometry; the kept bounds still equal what was stored.
  EXPECT_EQ(form.KeptBounds(), stored);

  // A later SetBounds counts as a move and replaces the kept bounds.
  form.SetBounds(screen.left() + 40, screen.top() + 50, 300, 200);
  EXPECT_EQ(form.KeptBounds(), QRect(screen.left() + 40, screen.top() + 50, 300, 200));
}

}  // namespace
}  // namespace tembrix
