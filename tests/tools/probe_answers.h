// The probe's stand-in for the user at message boxes and dialogs: one queue of answers, taken in
// order by whatever box or dialog comes next, and a record of every box and dialog with the answer
// it got.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "vcl/core/message_sink.h"
#include "vcl/dialogs.h"

namespace tembrix::probe {

class ProbeAnswers : public MessageSink, public DialogService {
 public:
  // One box or dialog as it was shown: its kind ("error", "save", ...), its text or title, and
  // the answer it got ("ok", a file name, "cancel", ...).
  struct Shown {
    bool messageBox;  // else a dialog or an input query
    std::string kind;
    std::string text;
    std::string answer;
  };

  ProbeAnswers();  // installs itself for boxes and dialogs
  ~ProbeAnswers() override;
  ProbeAnswers(const ProbeAnswers&) = delete;
  ProbeAnswers& operator=(const ProbeAnswers&) = delete;

  // A message box takes "yes", "no", "ok", "cancel", "abort", "retry" or "ignore"; a file dialog
  // a file name; an input query its text; a font dialog "NAME,SIZE"; a colour dialog the colour
  // number; a print dialog "ok" or "cancel". With no answer left a box answers with its first
  // button and a dialog is cancelled.
  void Queue(std::string answer) { answers_.push_back(std::move(answer)); }
  const std::vector<Shown>& ShownBoxes() const { return shown_; }
  // Answers that did not fit the box or dialog that took them, and answers no box took.
  std::vector<std::string> Problems() const;

  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
  bool Execute(TOpenDialog& dialog) override;
  bool Execute(TSaveTextFileDialog& dialog) override;
  bool Execute(TFontDialog& dialog) override;
  bool Execute(TColorDialog& dialog) override;
  bool Execute(TPrintDialog& dialog, TPrinter& printer) override;

 private:
  bool Take(std::string& answer);
  // Records a dialog that takes a text answer; false (cancelled) when none is queued.
  bool TakeText(const std::string& kind, const std::string& title, std::string& answer);

  std::deque<std::string> answers_;
  std::vector<Shown> shown_;
  std::vector<std::string> problems_;
};

// "error", "information", ...: the box's title in lower case.
std::string MessageKind(TMsgDlgType type);

}  // namespace tembrix::probe
