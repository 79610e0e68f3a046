/*
 * Builds the box text for a load error, and keeps each reader call's errors in the order they
 * arose, naming their file afterwards.
 */
#include "data/load_result.h"

#include <algorithm>

#include "data/text_helpers.h"

namespace tembrix {

std::string LoadErrorBoxText(const LoadError& error) {
  // A field of a binary file read as text quotes its control bytes.
  std::string text = EscapeUnprintable(error.text);
  if (error.problem == LoadProblem::kConversion && !text.ends_with('.')) text += '.';
  // An open error already holds its path in its text, so its box shows the path only once.
  if (!error.file.empty() && error.text.find(error.file) == std::string::npos) {
    text += '\n';
    text += EscapeUnprintable(error.file);
  }
  if (error.line > 0) text += "\nline " + std::to_string(error.line);
  return text;
}

void LoadReport::NameFile(const std::string& file) {
  for (LoadError& error : errors_) {
    // Entries that already name a file keep it, so an error taken over from another file's read is
    // not renamed.
    if (error.file.empty()) error.file = file;
  }
}

void LoadReport::Append(const LoadReport& other) {
  errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

void LoadReport::DropNotices() {
  std::erase_if(errors_,
                [](const LoadError& error) { return error.problem == LoadProblem::kNotice; });
}

bool LoadReport::Has(LoadProblem problem) const {
  return std::any_of(errors_.begin(), errors_.end(),
                     [problem](const LoadError& error) { return error.problem == problem; });
}

ReadResult ReadResult::CannotOpen(const std::string& file) {
  // The file is named here, so the error carries its path even where no caller names the file
  // afterwards.
  ReadResult result = Failed(LoadProblem::kCannotOpen, "error during assigning file " + file);
  result.report.NameFile(file);
  return result;
}

}  // namespace tembrix
