#include "vcl/progress_bar.h"

#include <algorithm>

namespace tembrix {

TProgBar::TProgBar(QWidget* parent) : QProgressBar(ChildParent(parent)), TControl(this) {
  setTextVisible(false);
}

void TProgBar::SetValue(int value) {
  // QProgressBar ignores values outside its range; the bar shows the nearest end instead.
  setValue(std::clamp(value, minimum(), std::max(minimum(), maximum())));
}

}  // namespace tembrix
