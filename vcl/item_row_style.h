// Rows of item views (lists, trees, tables) tall enough for every glyph of their font. Qt sizes a
// row by the font's ascent and descent, and a row clips what it draws; some fonts, among them the
// Tahoma the program asks for, draw the dots of capitals such as "Ü" above that ascent, so
// "Übergabe" would show as "Ubergabe". This style gives a row the room of the font's tallest
// accented capitals, whatever widget or model shows the rows.
#pragma once

#include <QFont>
#include <QProxyStyle>

namespace tembrix {

// Pixels by which the font's accented capitals reach above its ascent (0 for most fonts).
int AccentOverflow(const QFont& font);

class ItemRowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;
};

}  // namespace tembrix
