#include "vcl/small_mark_style.h"

#include <algorithm>

namespace tembrix {

namespace {
constexpr int kMarkSize = 10;
constexpr int kFreeColumns = 2;
// Two free columns between mark and caption. Qt counts a check box's spacing from the mark's last
// column, a radio button's from the column after it.
constexpr int kCheckBoxSpacing = kFreeColumns + 1;
constexpr int kRadioButtonSpacing = kFreeColumns;
}  // namespace

int SmallMarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return kMarkSize;
    case PM_CheckBoxLabelSpacing:
      return kCheckBoxSpacing;
    case PM_RadioButtonLabelSpacing:
      return kRadioButtonSpacing;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize SmallMarkStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                       const QSize& contentsSize, const QWidget* widget) const {
  if (type != CT_CheckBox && type != CT_RadioButton) {
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
  }
  return {contentsSize.width() + kMarkSize + kFreeColumns,
          std::max(contentsSize.height(), kMarkSize)};
}

}  // namespace tembrix
