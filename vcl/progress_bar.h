// A progress bar from Min to Max showing Value; no text unless asked for.
#pragma once

#include <QProgressBar>

#include "vcl/control.h"

namespace tembrix {

class TProgBar : public QProgressBar, public TControl {
 public:
  explicit TProgBar(QWidget* parent);

  int Min() const { return minimum(); }
  void SetMin(int min) { setMinimum(min); }
  int Max() const { return maximum(); }
  void SetMax(int max) { setMaximum(max); }
  int Value() const { return value(); }
  // Kept within Min .. Max.
  void SetValue(int value);
  bool ShowText() const { return isTextVisible(); }
  void SetShowText(bool show) { setTextVisible(show); }
};

using TProgressBar = TProgBar;

}  // namespace tembrix
