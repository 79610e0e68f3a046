// The names in one folder, read with one listing: for code that asks of thousands of files
// whether a file lies beside each, where a failed open per file costs more than the listing.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace tembrix {

class FolderNames {
 public:
  // Lists `folder` now: a file made later is not among the names.
  explicit FolderNames(const std::string& folder);

  // False only when `path` lies in the listed folder and the listing held no name like its file
  // name. Letters a to z match in either case, as a folder that ignores case opens either; a name
  // with other characters beyond ASCII may be stored in another form, so it may always be there,
  // as may any file of a folder that could not be listed.
  bool MayHold(std::string_view path) const;

 private:
  std::string folder_;  // with its closing '/'
  bool listed_ = false;
  std::unordered_set<std::string> upperNames_;
};

}  // namespace tembrix
