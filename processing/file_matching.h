// Which directory entries the file list shows for a data format: the names that match the folder
// pattern "*." + extension + "?" (the extension being the format's first three characters).
#pragma once

#include <string>
#include <string_view>

namespace tembrix {

// The first three characters of a data format's caption: "seg" for "seg2", "???" for
// "???-free form.", empty for a format the data kind does not have.
std::string FileListExtension(std::string_view formatCaption);

// Whether `name` matches "*." + `extension` + "?". "*" stands for any run of characters, "?" for
// any one character or, once the name has ended, for none; letters a to z match either case. A
// name without a "." counts as one with an empty extension.
bool MatchesFileList(std::string_view name, std::string_view extension);

}  // namespace tembrix
