// The program's common dialogs as components: fill in the fields, call Execute, read the answer.
// Execute goes through the dialog service in force: the Qt dialogs in the program, a
// ScriptedDialogs in tests (vcl/scripted_dialogs.h). Every Execute returns false when cancelled
// and then changes nothing.
#pragma once

#include <string>
#include <vector>

#include "vcl/graphics.h"

namespace tembrix {

class TPrinter;

// Filters are written as the VCL writes them, "Text files|*.txt|All files|*"; a filter without
// '|' names the list of files and shows all of them.
struct TOpenDialog {
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  bool MultiSelect = false;
  // The answer: FileName is the first chosen file, Files all of them.
  std::string FileName;
  std::vector<std::string> Files;
  bool Execute();
};

// Asks before an existing file is replaced.
struct TSaveTextFileDialog {
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  std::string DefaultExt;  // without the dot; added to a name that has no extension
  std::string FileName;    // the proposed name, then the answer
  bool Execute();
};

struct TFontDialog {
  TFont Font;  // the font shown first, then the answer
  bool Execute();
};

struct TColorDialog {
  TColor Color = clBlack;  // the colour shown first, then the answer
  bool Execute();
};

// Lets the user choose and set up the printer the job will use.
struct TPrintDialog {
  bool Execute();
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual bool Execute(TOpenDialog& dialog) = 0;
  virtual bool Execute(TSaveTextFileDialog& dialog) = 0;
  virtual bool Execute(TFontDialog& dialog) = 0;
  virtual bool Execute(TColorDialog& dialog) = 0;
  virtual bool Execute(TPrintDialog& dialog, TPrinter& printer) = 0;
};

// The service in force; the Qt dialogs unless another one is installed.
DialogService& Dialogs();
// Installs `service` (not owned); nullptr restores the Qt dialogs.
void SetDialogService(DialogService* service);

// "Text files|*.txt|All files|*" as Qt writes it: "Text files (*.txt);;All files (*)".
std::string QtFileFilter(const std::string& vclFilter);

}  // namespace tembrix
