/*
 * Checks CaptionLines, which fits a chart caption into a pixel width and a number of lines. It
 * breaks only at the " - " between values, drops that separator at a line end, and leaves out
 * whole values behind an ellipsis when they do not fit. Caption text without separators comes back
 * whole, however narrow the room.
 */
#include "vcl/caption_lines.h"

#include <gtest/gtest.h>

#include <QFont>

namespace tembrix {
namespace {

TEST(CaptionLines, BreaksBetweenValuesAndLeavesOutWholeValuesOnly) {
  const QFontMetrics metrics(QFont("Tahoma", 8));
  const QString caption =
      "X-component vmax: 0.0010 mm/s - ZC: 55.6 Hz - KBFMax: 0.0004 - RMSmax: 0.0003";
  // The least room in which the chart draws `text` unshortened.
  const auto width = [&metrics](const QString& text) {
    // Starts at the text's advance and widens until elidedText stops shortening the text, giving
    // the room the chart needs to draw it unshortened.
    int room = metrics.horizontalAdvance(text);
    while (metrics.elidedText(text, Qt::ElideRight, room) != text) ++room;
    return room;
  };
  struct Case {
    const char* what;
    int room;
    int maxLines;
    QStringList lines;
  };
  // The "a value wider than the room" case still puts one value on each line. No value is ever cut
  // inside; later values are left out behind the ellipsis.
  const Case cases[] = {
      {"room for all", width(caption), 2, {caption}},
      {"two lines",
       width("X-component vmax: 0.0010 mm/s - ZC: 55.6 Hz"),
       2,
       {"X-component vmax: 0.0010 mm/s - ZC: 55.6 Hz", "KBFMax: 0.0004 - RMSmax: 0.0003"}},
      {"values left out whole",
       width("X-component vmax: 0.0010 mm/s"),
       2,
       {"X-component vmax: 0.0010 mm/s", "ZC: 55.6 Hz - KBFMax: 0.0004 \u2026"}},
      {"one line only",
       width("X-component vmax: 0.0010 mm/s - ZC: 55.6 Hz \u2026"),
       1,
       {"X-component vmax: 0.0010 mm/s - ZC: 55.6 Hz \u2026"}},
      {"a value wider than the room",
       10,
       2,
       {"X-component vmax: 0.0010 mm/s", "ZC: 55.6 Hz \u2026"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionLines(metrics, caption, c.room, c.maxLines), c.lines) << c.what;
  }
  EXPECT_EQ(CaptionLines(metrics, "x-component", 5, 2), QStringList{"x-component"});
}

}  // namespace
}  // namespace tembrix
