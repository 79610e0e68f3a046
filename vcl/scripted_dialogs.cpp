/*
 * Each Execute first records the dialog's kind, plus the title and initial directory for open and
 * save dialogs. It then answers from that kind's own queue, oldest answer first. Construction
 * installs the object as the dialog service, and destruction restores the service it found, so
 * nested instances must end in reverse order.
 */
#include "vcl/scripted_dialogs.h"

namespace tembrix {

namespace {
template <class Answer>
bool TakeAnswer(std::deque<Answer>& answers, Answer& answer) {
  if (answers.empty()) return false;
  answer = std::move(answers.front());
  answers.pop_front();
  return true;
}
}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(&Dialogs()) { SetDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() { SetDialogService(previous_); }

bool ScriptedDialogs::Execute(TOpenDialog& dialog) {
  shown_.push_back({Kind::Open, dialog.Title, dialog.InitialDir});
  std::vector<std::string> files;
  // An empty file list cancels just as a missing answer does. A single-select dialog keeps only
  // the first file.
  if (!TakeAnswer(openAnswers_, files) || files.empty()) return false;
  if (!dialog.MultiSelect) files.resize(1);
  dialog.Files = files;
  dialog.FileName = files.front();
  return true;
}

bool ScriptedDialogs::Execute(TSaveTextFileDialog& dialog) {
  shown_.push_back({Kind::SaveText, dialog.Title, dialog.InitialDir});
  return TakeAnswer(saveAnswers_, dialog.FileName);
}

bool ScriptedDialogs::Execute(TFontDialog& dialog) {
  shown_.push_back({Kind::Font, "", ""});
  FontAnswer answer;
  if (!TakeAnswer(fontAnswers_, answer)) return false;
  dialog.Font.SetName(answer.name);
  dialog.Font.SetSize(answer.size);
  return true;
}

bool ScriptedDialogs::Execute(TColorDialog& dialog) {
  shown_.push_back({Kind::Color, "", ""});
  return TakeAnswer(colorAnswers_, dialog.Color);
}

bool ScriptedDialogs::Execute(TPrintDialog&, TPrinter&) {
  shown_.push_back({Kind::Print, "", ""});
  bool confirmed = false;
  // A false answer is still taken from the queue, so it cancels this print dialog and is used up.
  return TakeAnswer(printAnswers_, confirmed) && confirmed;
}

}  // namespace tembrix
