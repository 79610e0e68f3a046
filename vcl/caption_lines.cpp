#include "vcl/caption_lines.h"

namespace tembrix {
namespace {
const QString kSeparator = QStringLiteral(" - ");
const QString kLeftOut = QStringLiteral(" \u2026");
}  // namespace

QStringList CaptionLines(const QFontMetrics& metrics, const QString& caption, int room,
                         int maxLines) {
  const QStringList parts = caption.split(kSeparator);
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString joined = line.isEmpty() ? parts[i] : line + kSeparator + parts[i];
    const bool last = lines.size() + 1 == maxLines;
    // On the last line the ellipsis needs room as well, unless this part ends the caption.
    const QString measured = last && i + 1 < parts.size() ? joined + kLeftOut : joined;
    // Measured as the chart measures a line it shortens.
    if (line.isEmpty() || metrics.elidedText(measured, Qt::ElideRight, room) == measured) {
      line = joined;
      continue;
    }
    if (last) {
      lines.push_back(line + kLeftOut);
      return lines;
    }
    lines.push_back(line);
    line = parts[i];
  }
  lines.push_back(line);
  return lines;
}

}  // namespace tembrix
