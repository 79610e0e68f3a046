/*
 * Geometry rules that keep windows reachable. PlaceOnScreens leaves a window alone if enough of it
 * lies on some screen, else moves it onto the nearest one. FitOnScreen picks the screen holding
 * most of the framed window, shrinks the window to that screen and slides it fully onto it.
 * KeepOnScreen and FitToScreen apply these to a form with each screen's available geometry, and
 * FitToScreen reuses the last real frame margins for windows not yet framed.
 */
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
  // The required overlap is capped by the window's own size, so a window 20 pixels tall needs only
  // 20 rows on a screen; the isEmpty check rejects zero-size windows.
  return shared.width() >= std::min(kReachablePixels, window.width()) &&
         shared.height() >= std::min(kReachablePixels, window.height()) && !shared.isEmpty();
}

// Squared distance between the two rectangles (0 when they overlap).
long long Distance(const QRect& a, const QRect& b) {
  // QRect right() and bottom() are inclusive, so touching rectangles such as x 0..99 and 100..199
  // give dx 1, not 0.
  const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return dx * dx + dy * dy;
}

int MoveInto(int start, int length, int screenStart, int screenLength) {
  // Clamps start so the span lies within the screen, e.g. start 900, length 300, screen 0..1000
  // gives min(900, 700) = 700; a span longer than the screen starts at screenStart because the max
  // is taken last.
  return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

QList<QRect> WorkingAreas() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.push_back(screen->availableGeometry());
  }
  return screens;
}

const QRect* ScreenOf(const QRect& window, const QList<QRect>& screens) {
  const QRect* best = nullptr;
  long long bestShared = 0;
  long long nearestDistance = std::numeric_limits<long long>::max();
  for (const QRect& screen : screens) {
    const QRect shared = window.intersected(screen);
    const long long area = shared.isEmpty() ? 0 : 1LL * shared.width() * shared.height();
    const long long distance = Distance(window, screen);
    // Any overlap beats every screen without overlap, and a larger overlap beats a smaller one;
    // until some screen overlaps, the nearest one is kept.
    if (area > bestShared || (bestShared == 0 && distance < nearestDistance)) {
      best = &screen;
      bestShared = area;
      nearestDistance = distance;
    }
  }
  // nullptr only for an empty screen list.
  return best;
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

QRect FitOnScreen(const QRect& window, const QMargins& frame, const QList<QRect>& screens,
                  const QSize& minimum) {
  QRect framed = window.marginsAdded(frame);
  // The minimum is for the client area, so it is grown by the frame before it is compared with the
  // framed rectangle.
  framed.setSize(framed.size().expandedTo(minimum.grownBy(frame)));
  const QRect* screen = ScreenOf(framed, screens);
  if (screen == nullptr) return framed.marginsRemoved(frame);
  // Shrinking to the screen comes before applying the minimum, so a minimum larger than the screen
  // wins and the window overhangs it.
  framed.setSize(framed.size().boundedTo(screen->size()).expandedTo(minimum.grownBy(frame)));
  framed.moveTo(MoveInto(framed.left(), framed.width(), screen->left(), screen->width()),
                MoveInto(framed.top(), framed.height(), screen->top(), screen->height()));
  return framed.marginsRemoved(frame);
}

QSize UsableMinimumSize(const TForm& form) {
  return form.minimumSize().expandedTo(kSmallestUsableWindow);
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

void KeepOnScreen(TForm& form) {
  const QRect bounds = form.geometry();
  const QRect placed = PlaceOnScreens(bounds, WorkingAreas(), UsableMinimumSize(form));
  if (placed != bounds)
    form.SetBounds(placed.left(), placed.top(), placed.width(), placed.height());
}

void FitToScreen(TForm& form) {
  // Windows of one program get the same frame from one window manager. Before any window is
  // framed a title bar and thin borders are assumed: a window fitted as large as the whole screen
  // would be taken for a full-screen one and lose its title bar.
  static QMargins lastFrame(4, 30, 4, 4);
  const QRect client = form.geometry();
  if (Framed(form)) {
    const QRect frame = form.frameGeometry();
    lastFrame = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  }
  const QRect fitted = FitOnScreen(client, lastFrame, WorkingAreas(), UsableMinimumSize(form));
  if (fitted != client) form.PlaceForSession(fitted);
}

}  // namespace tembrix
