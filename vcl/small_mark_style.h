// The check marks and radio marks of the platform the windows were laid out for: 10 pixels square,
// two free pixels before their caption. As a style's measures they cost nothing per control, where
// a style sheet would be matched against every control the program creates.
#pragma once

#include <QProxyStyle>

namespace tembrix {

class SmallMarkStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  // A mark with its caption needs no more than both side by side: the radio groups share their
  // width out by what their items ask for.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;
};

}  // namespace tembrix
