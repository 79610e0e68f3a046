// Windows and controls carry the names the program's code gives them (their QObject name), so that
// the settings file, tests and scripts reach a control as "Window.Control" without a list of their
// own. A layout names each control where it creates it:
//   NAMED(FileType) = Place(RadioGroup(...), ...);
#pragma once

#include <QObject>
#include <string>

class QWidget;

namespace tembrix {

// The member a control is created into, with the name the control is to carry.
template <typename Control>
class NamedSlot {
 public:
  NamedSlot(Control*& slot, const char* name) : slot_(slot), name_(name) {}
  // Stores `control` in the member and gives it the member's name.
  Control* operator=(Control* control) const {
    slot_ = control;
    control->setObjectName(name_);
    return control;
  }

 private:
  Control*& slot_;
  const char* name_;
};

#define NAMED(member) ::tembrix::NamedSlot(member, #member)

// The top-level window called `name`; nullptr when there is none.
QWidget* FindWindow(const std::string& name);
// "Window.Control" names a control of a window, "Window" the window itself; nullptr when either
// is missing.
QObject* FindControl(const std::string& path);

}  // namespace tembrix
