#include "vcl/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "vcl/form.h"

namespace tembrix {
namespace {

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
    EXPECT_EQ(PlaceOnScreens(c.stored, c.screens, kMinimum), c.placed) << c.what;
  }
}

TEST(WindowPlacement, AWindowWithoutAMinimumStaysLargeEnoughToGrab) {
  TForm form;
  const QSize usable = UsableMinimumSize(form);
  EXPECT_GT(usable.width(), 0);
  EXPECT_GT(usable.height(), 0);
  form.setMinimumSize(500, 400);
  EXPECT_EQ(UsableMinimumSize(form), QSize(500, 400));
}

TEST(WindowPlacement, KeepOnScreenBringsAWindowBackOntoTheSystemsScreen) {
  TForm form;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  form.SetBounds(screen.right() + 2000, screen.bottom() + 1000, 200, 100);
  KeepOnScreen(form);
  EXPECT_TRUE(screen.contains(form.geometry()))
      << form.geometry().x() << "," << form.geometry().y();
  form.SetBounds(screen.left() + 10, screen.top() + 10, 0, 0);
  KeepOnScreen(form);
  EXPECT_EQ(form.geometry().topLeft(), screen.topLeft() + QPoint(10, 10));
  EXPECT_EQ(form.geometry().size(), UsableMinimumSize(form));
}

}  // namespace
}  // namespace tembrix
