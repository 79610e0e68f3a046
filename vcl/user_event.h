// Every handler a user's action starts runs through RunUserEvent. An error ends the whole handler
// chain there and shows the framework's error box; handlers that code runs (setting a value,
// calling a handler) let the exception travel on to the user event that started the chain.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace tembrix {

// The VCL's notify event: the handler receives the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Runs `handler` for an event the user caused (a click, a key, a close request, a timer the user
// started). Whatever it throws (conversion, settings-file and printer errors, out of memory, any
// other exception) is caught and shown as one error box with one OK button; false then tells the
// caller the chain was ended by an error.
bool RunUserEvent(const std::function<void()>& handler);

// Runs a handler from code: the exception, if any, propagates to the caller.
inline void Fire(const TNotifyEvent& event, QObject* sender) {
  if (event) event(sender);
}

// The error box text of an uncaught error: the message with a full stop appended.
std::string ErrorBoxText(const std::string& message);

}  // namespace tembrix
