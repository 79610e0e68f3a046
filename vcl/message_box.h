// The message boxes of the real program: QMessageBox with the requested icon and buttons, and the
// input query through QInputDialog. The program installs it at start; tests install
// MessageRecorder (vcl/core/message_sink.h) instead.
#pragma once

#include "vcl/core/message_sink.h"

namespace tembrix {

class QtMessageSink : public MessageSink {
 public:
  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
};

// Makes a QtMessageSink that lives for the whole run the sink in force.
void InstallQtMessageSink();

}  // namespace tembrix
