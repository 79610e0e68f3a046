// Message boxes as data code reports through them: the windows install a sink that shows real
// boxes, tests install a recorder that answers with scripted buttons.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace tembrix {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
// The buttons of a box, in the order they are shown.
using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// The framework's box title of each kind: "Error", "Information", ...; "Message" for a custom box.
const char* MessageBoxTitle(TMsgDlgType type);

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows a modal box and returns the button pressed.
  virtual TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                          const TMsgDlgButtons& buttons) = 0;
  // The framework's input query: a box with a caption, a prompt and an edit preset with `value`;
  // false when the user cancels (then `value` is unchanged).
  virtual bool InputQuery(const std::string& caption, const std::string& prompt,
                          std::string& value) = 0;
};

// The sink in force; without one installed, boxes go to stderr and answer with their first button.
MessageSink& Messages();
// Installs `sink` (not owned); nullptr restores the default.
void SetMessageSink(MessageSink* sink);

// The program's three kinds of box.
void ShowErrorBox(const std::string& text);        // error symbol, Abort
void ShowInformationBox(const std::string& text);  // information symbol, OK
bool AskYesNo(const std::string& text);            // information symbol, Yes and No; true for Yes
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Records every box and answers from a script (else with the box's first button).
class MessageRecorder : public MessageSink {
 public:
  struct Entry {
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;  // empty for an input query, whose caption and prompt are in text
  };

  MessageRecorder();            // installs itself
  ~MessageRecorder() override;  // restores the sink it replaced
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
  void AnswerNext(TMsgDlgBtn button) { answers_.push_back(button); }
  // The next input query returns `text` as entered; with no scripted text it is cancelled.
  void EnterNext(std::string text) { inputs_.push_back(std::move(text)); }
  const std::vector<Entry>& Entries() const { return entries_; }
  // The texts of the entries, in order.
  std::vector<std::string> Texts() const;
  void Clear() { entries_.clear(); }

 private:
  MessageSink* previous_;
  std::deque<TMsgDlgBtn> answers_;
  std::deque<std::string> inputs_;
  std::vector<Entry> entries_;
};

}  // namespace tembrix
