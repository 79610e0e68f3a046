#include "vcl/item_row_style.h"

#include <QFontMetrics>
#include <QHash>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace tembrix {

int AccentOverflow(const QFont& font) {
  // A list of thousands of file names asks for every row's size: measure each font once.
  static QHash<QString, int> measured;
  const QString key = font.key();
  if (const auto known = measured.constFind(key); known != measured.constEnd()) return *known;
  const QFontMetrics metrics(font);
  const int inkTop = -metrics.boundingRect(QStringLiteral("ÄÖÜÅÉÂ")).top();
  const int overflow = std::max(0, inkTop - metrics.ascent());
  measured.insert(key, overflow);
  return overflow;
}

QSize ItemRowStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contentsSize, const QWidget* widget) const {
  QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
  if (type != CT_ItemViewItem) return size;
  if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
    // The text stands centred in its row, so the row grows by the overflow above and below.
    size.rheight() += 2 * AccentOverflow(item->font);
  }
  return size;
}

}  // namespace tembrix
