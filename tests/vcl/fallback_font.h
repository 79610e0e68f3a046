// An installed font family that lacks some characters of a text, so that a fallback font with a
// taller line draws them: the case in which a text measured with its own font alone is clipped.
#pragma once

#include <QFontDatabase>
#include <QFontMetrics>
#include <optional>
#include <string>

#include "vcl/text_line.h"

namespace tembrix::testing {

inline std::optional<std::string> FamilyWithTallerFallbackFor(const QString& text) {
  for (const QString& family : QFontDatabase::families()) {
    // The family writes Latin itself: it is a page font a user may choose.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol)) {
      continue;
    }
    QFont font(family);
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    if (MeasureTextLine(font, nullptr, text).height > metrics.height()) {
      return family.toStdString();
    }
  }
  return std::nullopt;
}

}  // namespace tembrix::testing
