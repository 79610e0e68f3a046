// A chart caption that is wider than its room, broken into lines between its values: a value the
// user switched on is read whole or not at all, never as its first digits.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace tembrix {

// `caption` in at most `maxLines` lines of at most `room` pixels, broken where " - " separates
// two of its values and filled from the start. Values that find no room are left out whole and
// the last line ends with an ellipsis; a single value wider than the room is one line of its own.
QStringList CaptionLines(const QFontMetrics& metrics, const QString& caption, int room,
                         int maxLines);

}  // namespace tembrix
