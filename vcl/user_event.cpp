#include "vcl/user_event.h"

#include "vcl/core/conversions.h"
#include "vcl/core/ini_file.h"
#include "vcl/core/message_sink.h"
#include "vcl/printer.h"

namespace tembrix {

namespace {
void ShowExceptionBox(const std::exception& error) {
  Messages().Show(ErrorBoxText(error.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}
}  // namespace

bool RunUserEvent(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EConvertError& error) {
    ShowExceptionBox(error);
  } catch (const EIniFileException& error) {
    ShowExceptionBox(error);
  } catch (const EPrinter& error) {
    ShowExceptionBox(error);
  }
  return false;
}

std::string ErrorBoxText(const std::string& message) {
  // A message that already ends a sentence gets no second full stop.
  if (!message.empty() && message.back() == '.') return message;
  return message + ".";
}

}  // namespace tembrix
