#include "data/folder_names.h"

#include <algorithm>
#include <filesystem>

#include "data/file_helpers.h"

namespace tembrix {
namespace {

bool BeyondAscii(std::string_view name) {
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

FolderNames::FolderNames(const std::string& folder) {
  // Relative paths name no folder this could be compared with.
  if (folder.empty()) return;
  folder_ = JoinPath(folder, "");
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    upperNames_.insert(ExtractFileNameUpper(entry->path().filename().string()));
  }
  listed_ = !error;
  if (!listed_) upperNames_.clear();
}

bool FolderNames::MayHold(std::string_view path) const {
  const size_t slash = path.rfind('/');
  if (!listed_ || slash == std::string_view::npos || path.substr(0, slash + 1) != folder_) {
    return true;
  }
  const std::string_view name = path.substr(slash + 1);
  return BeyondAscii(name) || upperNames_.contains(ExtractFileNameUpper(name));
}

}  // namespace tembrix
