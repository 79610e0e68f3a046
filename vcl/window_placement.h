// Where a window goes when its position and size come from elsewhere (a stored geometry from
// another monitor setup, a typing error in the settings file): it stays where it is while it can
// be reached on one of the screens, and is moved onto the nearest screen otherwise.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tembrix {

class TForm;

// `window` grown to at least `minimum`, moved onto the screen nearest to it unless enough of it
// lies on one of `screens` to be grabbed. A window larger than its screen starts at the screen's
// top left corner.
QRect PlaceOnScreens(const QRect& window, const QList<QRect>& screens, const QSize& minimum);

// The window's smallest usable size: its own minimum, and never less than a frame that can still
// be grabbed and resized.
QSize UsableMinimumSize(const TForm& form);

// Whether the window system has drawn its frame around `window`, so that its size is known.
bool Framed(const QWidget& window);

// PlaceOnScreens for `form` as it stands, on the available area of the system's screens.
void KeepOnScreen(TForm& form);

// `window` (its client area; `frame` the window frame around it) fitted into the screen of
// `screens` that holds most of it, or the nearest: never larger than that screen's area unless
// `minimum` is, and moved only as far as needed to lie on it whole. A window may not open out of
// reach, nor with controls past the screen's edge.
QRect FitOnScreen(const QRect& window, const QMargins& frame, const QList<QRect>& screens,
                  const QSize& minimum);

// FitOnScreen for `form` as it stands, on the working area of the system's screens (what panels
// and task bars leave free), for this session only. Applied whenever a window is shown, with the
// frame the window system drew around the window, or before that around the last framed one.
void FitToScreen(TForm& form);

}  // namespace tembrix
