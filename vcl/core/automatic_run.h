// An automatic run works while nobody may be at the machine: nothing in it waits for a click.
// While it works on a file, every box raised on the way becomes a line of the run's log that
// names the file, and a question takes its first answer; outside that work boxes are boxes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/core/message_sink.h"

namespace tembrix {

// True while an automatic run is working on a file (not while it waits between its scans, when
// the user's own clicks raise boxes as always).
bool AutomaticRunActive();

// Writes `text` to the automatic run's log, naming the file the run works on; never waits.
// Outside a run's work the line names no file.
void ShowAutomaticRunNotice(const std::string& text);

// Where the log's lines go: the program shows them in a window; without one they go to stderr.
using AutomaticRunLog = std::function<void(const std::string& line)>;
void SetAutomaticRunLog(AutomaticRunLog log);

// The span of an automatic run's work on the file `file`: every box raised in it is a notice.
class AutomaticRunWork : public MessageSink {
 public:
  explicit AutomaticRunWork(std::string file);  // installs itself
  ~AutomaticRunWork() override;                 // restores the sink it replaced
  AutomaticRunWork(const AutomaticRunWork&) = delete;
  AutomaticRunWork& operator=(const AutomaticRunWork&) = delete;

  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;

 private:
  MessageSink& previous_;
  AutomaticRunWork* outer_;
  std::string file_;

  friend void ShowAutomaticRunNotice(const std::string& text);
};

// Keeps the log's lines for a test, and restores the log it replaced.
class AutomaticRunLogRecorder {
 public:
  AutomaticRunLogRecorder();
  ~AutomaticRunLogRecorder();
  AutomaticRunLogRecorder(const AutomaticRunLogRecorder&) = delete;
  AutomaticRunLogRecorder& operator=(const AutomaticRunLogRecorder&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  AutomaticRunLog previous_;
  std::vector<std::string> lines_;
};

}  // namespace tembrix
