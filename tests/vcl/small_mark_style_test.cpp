// The check and radio marks the windows are laid out for: a 10-pixel mark, its caption after two
// free columns, and a size hint of no more than mark, gap and caption, which the radio groups share
// their columns out by.
#include "vcl/small_mark_style.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace tembrix {
namespace {

template <typename Button>
class ButtonOption : public Button {
 public:
  using Button::Button;
  QStyleOptionButton Option() const {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return option;
  }
};

TEST(SmallMarkStyle, MarkThenTwoFreeColumnsThenCaption) {
  SmallMarkStyle style;
  ButtonOption<QCheckBox> check("ignore StrTerminator");
  ButtonOption<QRadioButton> radio("csv-VibraScope");
  struct Case {
    QAbstractButton* button;
    QStyleOptionButton option;
    QStyle::SubElement mark;
    QStyle::SubElement caption;
  };
  const Case cases[] = {
      {&check, check.Option(), QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents},
      {&radio, radio.Option(), QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString());
    c.button->setStyle(&style);
    c.button->setGeometry(0, 0, 112, 15);
    const QRect mark = style.subElementRect(c.mark, &c.option, c.button);
    EXPECT_EQ(mark.size(), QSize(10, 10));
    EXPECT_EQ(style.subElementRect(c.caption, &c.option, c.button).left(), mark.right() + 3);
    // The caption's room as the buttons measure it for their size hint.
    const int captionWidth = style
                                 .itemTextRect(c.button->fontMetrics(), QRect(),
                                               Qt::TextShowMnemonic, false, c.button->text())
                                 .width();
    EXPECT_EQ(c.button->sizeHint().width(), 10 + 2 + captionWidth);
    c.button->setStyle(nullptr);
  }
}

}  // namespace
}  // namespace tembrix
