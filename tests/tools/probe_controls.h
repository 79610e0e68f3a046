// What the probe does to a control found by its name: set its value, click or double-click it as
// the user does, and print its state. Each returns an error text, empty when it worked.
#pragma once

#include <QObject>
#include <ostream>
#include <string>

namespace tembrix::probe {

// "Window.Control", "Window", or a bare control name, which is looked for in the main window and
// then in the display dialog; a tool window named is made if it was not yet. nullptr when nothing
// has that name.
QObject* FindProbeControl(const std::string& path);

// Sets the value as code does: the control's handler runs when the value changes. VALUE is the
// item index of a radio group, list or combo box, 0/1 (or True/False) for a check box or a speed
// button (down), the number of a spin edit, the text of an edit, the directory of a folder tree.
std::string SetControl(QObject& control, const std::string& value);
// A user's click; `item` chooses the item of a radio group or a list ("" for a button).
std::string ClickControl(QObject& control, const std::string& item);
// A user's double click on row `row` of a list or table ("" for the chosen one), or on a folder
// tree's directory (`row` then names the directory to choose first).
std::string DoubleClickControl(QObject& control, const std::string& row);
// Prints "PATH.PROPERTY=VALUE" lines: visibility and enabled state, then the value, text, checked
// or down state, item index, items, lines or cells the control has.
void PrintControl(const std::string& path, const QObject& control, std::ostream& out);

}  // namespace tembrix::probe
