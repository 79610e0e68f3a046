// Pictures of the style's own set (arrows, open, save, ...) for buttons.
#pragma once

#include <QIcon>
#include <QStyle>

namespace tembrix {

// The style's `picture` as a button draws it. The style decodes every size it has of a picture
// as soon as it is asked for one, the largest many times a button's; this one decodes the small
// picture when it is first drawn, and the larger sizes only if a screen of high resolution asks
// for more pixels than the small one has.
QIcon StandardGlyph(QStyle::StandardPixmap picture);

}  // namespace tembrix
