// A whole-number edit with up and down arrows. Value is kept within MinValue .. MaxValue; OnChange
// runs on the user's changes and when code sets a different value.
#pragma once

#include <QSpinBox>

#include "vcl/control.h"

namespace tembrix {

class TSpinEdit : public QSpinBox, public TControl {
 public:
  explicit TSpinEdit(QWidget* parent);

  int Value() const { return value(); }
  void SetValue(int value);
  int MinValue() const { return minimum(); }
  void SetMinValue(int minValue) { setMinimum(minValue); }
  int MaxValue() const { return maximum(); }
  void SetMaxValue(int maxValue) { setMaximum(maxValue); }
  int Increment() const { return singleStep(); }
  void SetIncrement(int increment) { setSingleStep(increment); }
  // Sets the value as the user's arrows or typing do.
  void UserSetValue(int value) {
    if (UserCanReach()) setValue(value);
  }

  TNotifyEvent OnChange;

 private:
  bool settingFromCode_ = false;
};

}  // namespace tembrix
