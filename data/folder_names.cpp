/*
 * Lists a folder once into a sorted array of hashes of the capitalised names, and answers MayHold
 * with a binary search.
 */
#include "data/folder_names.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "data/file_helpers.h"

namespace tembrix {
namespace {

bool BeyondAscii(std::string_view name) {
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

uint64_t Fingerprint(std::string_view name) {
  return std::hash<std::string>{}(ExtractFileNameUpper(name));
}

}  // namespace

FolderNames::FolderNames(const std::string& folder) {
  // Relative paths name no folder this could be compared with.
  if (folder.empty()) return;
  // JoinPath with an empty name adds the closing '/', so MayHold can compare the prefix up to and
  // including the path's last '/'.
  folder_ = JoinPath(folder, "");
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  // readdir returns null both at the end and on error; only errno tells them apart, and a failed
  // listing leaves listed_ false, so MayHold answers true for everything.
  errno = 0;
  while (const dirent* entry = readdir(listing))
    fingerprints_.push_back(Fingerprint(entry->d_name));
  listed_ = errno == 0;
  closedir(listing);
  std::sort(fingerprints_.begin(), fingerprints_.end());
}

bool FolderNames::MayHold(std::string_view path) const {
  const size_t slash = path.rfind('/');
  if (!listed_ || slash == std::string_view::npos || path.substr(0, slash + 1) != folder_) {
    return true;
  }
  const std::string_view name = path.substr(slash + 1);
  return BeyondAscii(name) ||
         std::binary_search(fingerprints_.begin(), fingerprints_.end(), Fingerprint(name));
}

}  // namespace tembrix
