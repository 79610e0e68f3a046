/*
 * Answers message boxes and dialogs from a queue of texts the caller fills beforehand, so code
 * that would wait for a user runs unattended. The constructor registers the object as both message
 * sink and dialog service, and the destructor sets both to null, so the object must outlive every
 * box it is meant to answer. Each Show, InputQuery or Execute pops the front answer through Take
 * and appends a Shown record. An answer that does not fit goes into problems_, and Problems also
 * lists any answers still queued.
 */
#include "tests/tools/probe_answers.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "vcl/core/conversions.h"

namespace tembrix::probe {
namespace {

// ButtonWord and FindButton both search this table, so a button missing from it is recorded as "?"
// and can never be chosen by a queued answer.
constexpr std::pair<TMsgDlgBtn, const char*> kButtonWords[] = {
    {TMsgDlgBtn::mbYes, "yes"},      {TMsgDlgBtn::mbNo, "no"},
    {TMsgDlgBtn::mbOK, "ok"},        {TMsgDlgBtn::mbCancel, "cancel"},
    {TMsgDlgBtn::mbAbort, "abort"},  {TMsgDlgBtn::mbRetry, "retry"},
    {TMsgDlgBtn::mbIgnore, "ignore"}};

std::string ButtonWord(TMsgDlgBtn button) {
  for (const auto& [value, word] : kButtonWords) {
    if (value == button) return word;
  }
  return "?";
}

bool FindButton(const std::string& word, TMsgDlgBtn& button) {
  for (const auto& [value, name] : kButtonWords) {
    if (word == name) {
      button = value;
      return true;
    }
  }
  return false;
}

// The cast through unsigned char keeps std::tolower defined for bytes above 127, which would
// otherwise arrive as negative chars.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// The kind is derived from the box's title, so it changes whenever MessageBoxTitle's text changes.
std::string MessageKind(TMsgDlgType type) { return Lower(MessageBoxTitle(type)); }

ProbeAnswers::ProbeAnswers() {
  SetMessageSink(this);
  SetDialogService(this);
}

ProbeAnswers::~ProbeAnswers() {
  SetMessageSink(nullptr);
  SetDialogService(nullptr);
}

// Answers are consumed first in, first out; on an empty queue the out-parameter is left untouched.
bool ProbeAnswers::Take(std::string& answer) {
  if (answers_.empty()) return false;
  answer = std::move(answers_.front());
  answers_.pop_front();
  return true;
}

// Works on a copy, so calling it changes nothing and may be repeated; leftover answers are
// reported each time.
std::vector<std::string> ProbeAnswers::Problems() const {
  std::vector<std::string> problems = problems_;
  for (const std::string& answer : answers_) problems.push_back("no box took the answer " + answer);
  return problems;
}

TMsgDlgBtn ProbeAnswers::Show(const std::string& text, TMsgDlgType type,
                              const TMsgDlgButtons& buttons) {
  // An empty button set is treated as OK alone, so front() below always has an element.
  const TMsgDlgButtons offered = buttons.empty() ? TMsgDlgButtons{TMsgDlgBtn::mbOK} : buttons;
  TMsgDlgBtn button = offered.front();
  std::string word;
  // An answer is consumed even when it does not fit: with {Yes, No} offered and "ok" queued, the
  // box returns Yes and a problem is recorded.
  if (Take(word)) {
    TMsgDlgBtn wanted;
    if (FindButton(word, wanted) &&
        std::find(offered.begin(), offered.end(), wanted) != offered.end()) {
      button = wanted;
    } else {
      problems_.push_back("the box \"" + text + "\" has no button " + word);
    }
  }
  shown_.push_back({true, MessageKind(type), text, ButtonWord(button)});
  return button;
}

bool ProbeAnswers::InputQuery(const std::string& caption, const std::string& prompt,
                              std::string& value) {
  return TakeText("query", caption + ": " + prompt, value);
}

bool ProbeAnswers::TakeText(const std::string& kind, const std::string& title,
                            std::string& answer) {
  std::string taken;
  const bool answered = Take(taken);
  // A dialog with nothing queued is recorded as "cancel", and the caller's value is left
  // unchanged.
  shown_.push_back({false, kind, title, answered ? taken : "cancel"});
  if (answered) answer = std::move(taken);
  return answered;
}

bool ProbeAnswers::Execute(TOpenDialog& dialog) {
  std::string file;
  if (!TakeText("open", dialog.Title, file)) return false;
  dialog.FileName = file;
  dialog.Files = {file};
  return true;
}

bool ProbeAnswers::Execute(TSaveTextFileDialog& dialog) {
  return TakeText("save", dialog.Title, dialog.FileName);
}

bool ProbeAnswers::Execute(TFontDialog& dialog) {
  std::string answer;
  // Splitting at the last comma lets the name itself contain commas: "Arial, Bold,12" gives name
  // "Arial, Bold" and size 12.
  if (!TakeText("font", dialog.Font.Name(), answer)) return false;
  const size_t comma = answer.rfind(',');
  int size = 0;
  if (comma == std::string::npos || !TryStrToInt(answer.substr(comma + 1), size)) {
    problems_.push_back("a font is answered as NAME,SIZE, not " + answer);
    return false;
  }
  dialog.Font.SetName(answer.substr(0, comma));
  dialog.Font.SetSize(size);
  return true;
}

bool ProbeAnswers::Execute(TColorDialog& dialog) {
  std::string answer;
  if (!TakeText("color", IntToStr(dialog.Color), answer)) return false;
  if (!TryStrToInt(answer, dialog.Color)) {
    problems_.push_back("a colour is answered with its number, not " + answer);
    return false;
  }
  return true;
}

bool ProbeAnswers::Execute(TPrintDialog&, TPrinter&) {
  std::string answer;
  // Only an exact "ok" confirms; any other answer cancels without recording a problem.
  return TakeText("print", "", answer) && answer == "ok";
}

}  // namespace tembrix::probe
