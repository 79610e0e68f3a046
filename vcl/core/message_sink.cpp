/*
 * Routes every message box and input query to the installed sink, or to a file-scope stderr sink
 * when none is installed. ShowErrorBox, ShowInformationBox, AskYesNo and InputQuery all go through
 * Messages(), so changing the installed pointer redirects them all. MessageRecorder installs
 * itself when constructed and puts back the pointer it replaced when destroyed, so recorders must
 * be destroyed in reverse order of creation. A box nobody answers returns its first button, or
 * mbOK when it has none.
 */
#include "vcl/core/message_sink.h"

#include <cstdio>

namespace tembrix {

// mtCustom breaks out of the switch, so it gets the final "Message" like any value the cases do
// not list.
const char* MessageBoxTitle(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return "Warning";
    case TMsgDlgType::mtError:
      return "Error";
    case TMsgDlgType::mtInformation:
      return "Information";
    case TMsgDlgType::mtConfirmation:
      return "Confirm";
    case TMsgDlgType::mtCustom:
      break;
  }
  return "Message";
}

namespace {

const char* ButtonName(TMsgDlgBtn button) {
  switch (button) {
    case TMsgDlgBtn::mbYes:
      return "Yes";
    case TMsgDlgBtn::mbNo:
      return "No";
    case TMsgDlgBtn::mbOK:
      return "OK";
    case TMsgDlgBtn::mbCancel:
      return "Cancel";
    case TMsgDlgBtn::mbAbort:
      return "Abort";
    case TMsgDlgBtn::mbRetry:
      return "Retry";
    case TMsgDlgBtn::mbIgnore:
      break;
  }
  return "Ignore";
}

// The first button is what a box without a user would leave as its answer; a box without
// buttons can only be acknowledged.
TMsgDlgBtn FirstButton(const TMsgDlgButtons& buttons) {
  return buttons.empty() ? TMsgDlgBtn::mbOK : buttons.front();
}

// Without windows (tools, tests) a box is a line on stderr that nobody can answer.
class StderrSink : public MessageSink {
 public:
  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override {
    // For example, Show("Disk full", mtError, {mbAbort}) prints "[Error] Disk full [Abort]", and a
    // box with no buttons ends in "[]".
    std::string line = std::string("[") + MessageBoxTitle(type) + "] " + text + " [";
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (i > 0) line += ", ";
      line += ButtonName(buttons[i]);
    }
    std::fprintf(stderr, "%s]\n", line.c_str());
    return FirstButton(buttons);
  }

  bool InputQuery(const std::string& caption, const std::string& prompt, std::string&) override {
    std::fprintf(stderr, "[Input] %s: %s [cancelled]\n", caption.c_str(), prompt.c_str());
    // Always reports a cancel and leaves the caller's value as it was.
    return false;
  }
};

StderrSink defaultSink;
MessageSink* installedSink = nullptr;

}  // namespace

MessageSink& Messages() { return installedSink != nullptr ? *installedSink : defaultSink; }

// A recorder that is alive when this is called still restores its own saved pointer on
// destruction, which overrides this setting.
void SetMessageSink(MessageSink* sink) { installedSink = sink; }

void ShowErrorBox(const std::string& text) {
  Messages().Show(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbAbort});
}

void ShowInformationBox(const std::string& text) {
  Messages().Show(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

bool AskYesNo(const std::string& text) {
  // With no sink installed this returns true, because Yes is the first button.
  return Messages().Show(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
         TMsgDlgBtn::mbYes;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return Messages().InputQuery(caption, prompt, value);
}

MessageRecorder::MessageRecorder() : previous_(installedSink) { installedSink = this; }

MessageRecorder::~MessageRecorder() { installedSink = previous_; }

TMsgDlgBtn MessageRecorder::Show(const std::string& text, TMsgDlgType type,
                                 const TMsgDlgButtons& buttons) {
  entries_.push_back({text, type, buttons});
  // Scripted answers are used in order, one per box, even when the answer is not among that box's
  // buttons.
  if (answers_.empty()) return FirstButton(buttons);
  const TMsgDlgBtn answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::vector<std::string> MessageRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) texts.push_back(entry.text);
  return texts;
}

bool MessageRecorder::InputQuery(const std::string& caption, const std::string& prompt,
                                 std::string& value) {
  // The entry is kept as mtCustom, with the caption and prompt joined by a newline, for example
  // "Rename\nNew name:".
  entries_.push_back({caption + "\n" + prompt, TMsgDlgType::mtCustom, {}});
  if (inputs_.empty()) return false;
  value = std::move(inputs_.front());
  inputs_.pop_front();
  return true;
}

}  // namespace tembrix
