// The check of a stored value before it is given to its control: a value that does not convert to
// its key's form, and an item index outside its control's items, are bad values. Each is reported
// once, at start, with its key; its control keeps its default, and the file keeps the stored text
// until the user changes the control.
#pragma once

#include <optional>
#include <string>

#include "data/data_kind.h"
#include "mainwindow/settings_keys.h"

namespace tembrix {

// The number of items of a choice key's control; nothing for a key without items, and for the
// curve list while the curve file cannot be read (its curves are not known then). The data
// formats are those of `storedKind`.
std::optional<int> ChoiceItemCount(const SettingsKey& key, DataKind storedKind);

// Why `value` does not convert to `form`: the conversion error's text, empty when it converts.
std::string ConversionProblem(ValueForm form, const std::string& value);
// Why the index `value` (a whole number) is no item of a control of `items` items, or of a list
// whose items are not known: empty when it is one, or -1 for nothing chosen.
std::string ChoiceProblem(const std::string& value, std::optional<int> items);

// The box for a bad value: the problem, the settings file and the value's key.
std::string BadStoredValueText(const std::string& problem, const std::string& path,
                               const std::string& section, const std::string& key);

}  // namespace tembrix
