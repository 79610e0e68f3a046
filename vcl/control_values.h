// A control's value as one text, in the form the settings file keeps it: the item index of a radio
// group, list or combo box (-1 for none), "-1" or "0" for a check box or a speed button (checked,
// down), the number of a spin edit, the text of an edit, the directory of a folder tree.
#pragma once

#include <QObject>
#include <string>

namespace tembrix {

// Whether the control has such a value.
bool HasValueText(const QObject& control);
// The value as text; empty for a control without one.
std::string ValueText(const QObject& control);
// Sets the value from code, as a user's change would set it: the control's click or change handler
// runs when the value changes. Indexes and numbers are limited as the control limits them; a check
// box or speed button takes any number (0 is off) or "True"/"False"; a folder tree stays as it is
// for a path that is no directory. A text that does not convert raises EConvertError. Returns
// false, changing nothing, for a control without a value.
bool SetValueText(QObject& control, const std::string& text);

}  // namespace tembrix
