// A dialog service for tests: installs itself, records every dialog shown and answers from a
// script, one answer per dialog kind in order; a dialog with no answer left is cancelled.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "vcl/dialogs.h"

namespace tembrix {

class ScriptedDialogs : public DialogService {
 public:
  enum class Kind { Open, SaveText, Font, Color, Print };
  struct Shown {
    Kind kind;
    std::string title;
    std::string initialDir;
  };

  ScriptedDialogs();            // installs itself
  ~ScriptedDialogs() override;  // restores the service it replaced
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void AnswerOpen(std::vector<std::string> files) { openAnswers_.push_back(std::move(files)); }
  void AnswerSaveText(std::string fileName) { saveAnswers_.push_back(std::move(fileName)); }
  void AnswerFont(std::string name, int size) { fontAnswers_.push_back({std::move(name), size}); }
  void AnswerColor(TColor color) { colorAnswers_.push_back(color); }
  void AnswerPrint(bool confirmed) { printAnswers_.push_back(confirmed); }
  const std::vector<Shown>& ShownDialogs() const { return shown_; }

  bool Execute(TOpenDialog& dialog) override;
  bool Execute(TSaveTextFileDialog& dialog) override;
  bool Execute(TFontDialog& dialog) override;
  bool Execute(TColorDialog& dialog) override;
  bool Execute(TPrintDialog& dialog, TPrinter& printer) override;

 private:
  struct FontAnswer {
    std::string name;
    int size;
  };

  DialogService* previous_;
  std::deque<std::vector<std::string>> openAnswers_;
  std::deque<std::string> saveAnswers_;
  std::deque<FontAnswer> fontAnswers_;
  std::deque<TColor> colorAnswers_;
  std::deque<bool> printAnswers_;
  std::vector<Shown> shown_;
};

}  // namespace tembrix
