#include "vcl/user_event.h"

#include <exception>
#include <new>

#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {

namespace {

// The error box texts of failures that carry no message of their own.
constexpr const char* kOutOfMemoryText = "Out of memory";
constexpr const char* kUnknownErrorText = "Unknown error";

// `source` names the file a conversion error's text came from, below the message.
void ShowErrorBoxFor(const std::string& message, const std::string& source = "") {
  Messages().Show(ErrorBoxText(message) + source, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

}  // namespace

// An exception that reached Qt's event loop would end the program and lose the user's work; it is
// shown here instead, and the program goes on with the next event.
bool RunUserEvent(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::bad_alloc&) {
    ShowErrorBoxFor(kOutOfMemoryText);
  } catch (const EConvertError& error) {
    ShowErrorBoxFor(error.what(), ConvertErrorSource(error));
  } catch (const std::exception& error) {
    ShowErrorBoxFor(error.what());
  } catch (...) {
    ShowErrorBoxFor(kUnknownErrorText);
  }
  return false;
}

std::string ErrorBoxText(const std::string& message) {
  // A message that already ends a sentence gets no second full stop.
  if (!message.empty() && message.back() == '.') return message;
  return message + ".";
}

}  // namespace tembrix
