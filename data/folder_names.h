// The names in one folder, read with one listing: for code that asks of thousands of files
// whether a file lies beside each, where a failed open per file costs more than the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix {

class FolderNames {
 public:
  // Lists `folder` now: a file made later is not among the names.
  explicit FolderNames(const std::string& folder);

  // False only when `path` lies in the listed folder and the listing held no name like its file
  // name. Letters a to z match in either case, as a folder that ignores case opens either; a name
  // with other characters beyond ASCII may be stored in another form, so it may always be there,
  // as may any file of a folder that could not be listed. A name may also be there by chance
  // (its fingerprint is another's): the answer is for skipping the files that cannot be there.
  bool MayHold(std::string_view path) const;

 private:
  std::string folder_;  // with its closing '/'
  bool listed_ = false;
  std::vector<uint64_t> fingerprints_;  // of the names with a to z in capitals, sorted
};

}  // namespace tembrix
