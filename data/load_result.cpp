#include "data/load_result.h"

#include <algorithm>

namespace tembrix {

std::string LoadErrorBoxText(const LoadError& error) {
  if (error.file.empty() || error.text.find(error.file) != std::string::npos) return error.text;
  return error.text + "\n" + error.file;
}

void LoadReport::NameFile(const std::string& file) {
  for (LoadError& error : errors_) {
    if (error.file.empty()) error.file = file;
  }
}

void LoadReport::Append(const LoadReport& other) {
  errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

bool LoadReport::Has(LoadProblem problem) const {
  return std::any_of(errors_.begin(), errors_.end(),
                     [problem](const LoadError& error) { return error.problem == problem; });
}

ReadResult ReadResult::CannotOpen(const std::string& file) {
  ReadResult result = Failed(LoadProblem::kCannotOpen, "error during assigning file " + file);
  result.report.NameFile(file);
  return result;
}

}  // namespace tembrix
