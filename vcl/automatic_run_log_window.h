// The automatic run's log on the screen: a window that never takes the focus nor waits for a
// click, shown with the run's first notice, with every line stamped with the time it came.
#pragma once

#include <QPlainTextEdit>
#include <memory>
#include <string>

namespace tembrix {

// While it lives, the automatic run's log lines go to its window.
class AutomaticRunLogWindow {
 public:
  AutomaticRunLogWindow();
  ~AutomaticRunLogWindow();
  AutomaticRunLogWindow(const AutomaticRunLogWindow&) = delete;
  AutomaticRunLogWindow& operator=(const AutomaticRunLogWindow&) = delete;

  // The window, made with the first line; nullptr before that.
  const QPlainTextEdit* Window() const { return window_.get(); }

 private:
  void Append(const std::string& line);

  std::unique_ptr<QPlainTextEdit> window_;
};

}  // namespace tembrix
