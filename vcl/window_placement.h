// Where a window goes when its position and size come from elsewhere (a stored geometry from
// another monitor setup, a typing error in the settings file): it stays where it is while it can
// be reached on one of the screens, and is moved onto the nearest screen otherwise.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace tembrix {

class TForm;

// `window` grown to at least `minimum`, moved onto the screen nearest to it unless enough of it
// lies on one of `screens` to be grabbed. A window larger than its screen starts at the screen's
// top left corner.
QRect PlaceOnScreens(const QRect& window, const QList<QRect>& screens, const QSize& minimum);

// The window's smallest usable size: its own minimum, and never less than a frame that can still
// be grabbed and resized.
QSize UsableMinimumSize(const TForm& form);

// PlaceOnScreens for `form` as it stands, on the available area of the system's screens.
void KeepOnScreen(TForm& form);

}  // namespace tembrix
