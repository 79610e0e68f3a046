/*
 * Turns message boxes into log lines while an automatic run works on a file. Each AutomaticRunWork
 * puts itself in place as both the current work and the message sink, remembering the ones it
 * replaced; destroying it puts them back, so nested works must end in reverse order. The log
 * function is one shared slot that defaults to stderr, and AutomaticRunLogRecorder swaps it in the
 * same stacked way.
 */
#include "vcl/core/automatic_run.h"

#include <cstdio>
#include <utility>

namespace tembrix {

namespace {

// The innermost running work; its file names every notice.
AutomaticRunWork* currentWork = nullptr;

void WriteToStderr(const std::string& line) {
  std::fprintf(stderr, "[automatic report] %s\n", line.c_str());
}

AutomaticRunLog& Log() {
  // Initialised on first use, so a notice logged before any SetAutomaticRunLog still reaches
  // stderr.
  static AutomaticRunLog log = WriteToStderr;
  return log;
}

// A box's text may run over several lines; in the log it is one line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

bool AutomaticRunActive() { return currentWork != nullptr; }

void ShowAutomaticRunNotice(const std::string& text) {
  const std::string line = OneLine(text);
  Log()(currentWork != nullptr && !currentWork->file_.empty() ? currentWork->file_ + ": " + line
                                                              : line);
}

// An empty function puts the stderr writer back rather than leaving the log without a target.
void SetAutomaticRunLog(AutomaticRunLog log) { Log() = log ? std::move(log) : WriteToStderr; }

AutomaticRunWork::AutomaticRunWork(std::string file)
    : previous_(Messages()), outer_(currentWork), file_(std::move(file)) {
  currentWork = this;
  SetMessageSink(this);
}

AutomaticRunWork::~AutomaticRunWork() {
  currentWork = outer_;
  SetMessageSink(&previous_);
}

TMsgDlgBtn AutomaticRunWork::Show(const std::string& text, TMsgDlgType,
                                  const TMsgDlgButtons& buttons) {
  ShowAutomaticRunNotice(text);
  // Nobody is there to choose: the answer is the one a box left alone would have.
  return buttons.empty() ? TMsgDlgBtn::mbOK : buttons.front();
}

bool AutomaticRunWork::InputQuery(const std::string& caption, const std::string&, std::string&) {
  ShowAutomaticRunNotice(caption + " - cancelled, nobody to answer");
  // The value is left as it was; returning false reads as a cancelled query.
  return false;
}

AutomaticRunLogRecorder::AutomaticRunLogRecorder() : previous_(Log()) {
  // The lambda captures this, so the recorder must be destroyed before anything logs through it
  // again; its destructor takes care of that.
  Log() = [this](const std::string& line) { lines_.push_back(line); };
}

AutomaticRunLogRecorder::~AutomaticRunLogRecorder() { Log() = previous_; }

}  // namespace tembrix
