#include "vcl/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "vcl/form.h"

namespace tembrix {
namespace {

// How much of a window must lie on a screen for the user to grab and move it.
constexpr int kReachablePixels = 32;
constexpr QSize kSmallestUsableWindow(120, 60);

bool Reachable(const QRect& window, const QRect& screen) {
  const QRect shared = window.intersected(screen);
  return shared.width() >= std::min(kReachablePixels, window.width()) &&
         shared.height() >= std::min(kReachablePixels, window.height()) && !shared.isEmpty();
}

// Squared distance between the two rectangles (0 when they overlap).
long long Distance(const QRect& a, const QRect& b) {
  const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return dx * dx + dy * dy;
}

int MoveInto(int start, int length, int screenStart, int screenLength) {
  return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

}  // namespace

QRect PlaceOnScreens(const QRect& window, const QList<QRect>& screens, const QSize& minimum) {
  QRect placed(window.topLeft(), window.size().expandedTo(minimum));
  if (screens.isEmpty()) return placed;
  const QRect* nearest = nullptr;
  long long nearestDistance = std::numeric_limits<long long>::max();
  for (const QRect& screen : screens) {
    if (Reachable(placed, screen)) return placed;
    const long long distance = Distance(placed, screen);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &screen;
    }
  }
  placed.moveTo(MoveInto(placed.left(), placed.width(), nearest->left(), nearest->width()),
                MoveInto(placed.top(), placed.height(), nearest->top(), nearest->height()));
  return placed;
}

QSize UsableMinimumSize(const TForm& form) {
  return form.minimumSize().expandedTo(kSmallestUsableWindow);
}

void KeepOnScreen(TForm& form) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.push_back(screen->availableGeometry());
  }
  const QRect placed = PlaceOnScreens(form.geometry(), screens, UsableMinimumSize(form));
  if (placed != form.geometry()) {
    form.SetBounds(placed.left(), placed.top(), placed.width(), placed.height());
  }
}

}  // namespace tembrix
