// Which files of a watched folder are new and finished: a monitor writes its records into the
// project folder while the automatic report runs, and each writing of a record is taken up once,
// when it has stopped growing. A monitor that writes a record again under its name (or over a
// file that was there at the start) has made a new record.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tembrix {

// One regular file of the folder as a scan sees it.
struct WatchedFile {
  std::string name;
  std::uintmax_t size = 0;
  // Last write time in nanoseconds since 1970 UTC: daylight saving and time-zone changes do not
  // reorder files.
  std::int64_t modified = 0;
};

// The regular files of `directory` whose names match the file list's pattern for `extension`,
// in directory order. A folder that cannot be read, or a file that vanishes during the scan,
// contributes nothing.
std::vector<WatchedFile> ScanWatchedFolder(const std::string& directory,
                                           const std::string& extension);

class FolderWatch {
 public:
  // The files present when watching starts are not taken up as they are; a file counts only once
  // its write time is later than all of theirs.
  explicit FolderWatch(const std::vector<WatchedFile>& present);

  // A file this program writes into the folder (a summary file): never taken up.
  void Ignore(const std::string& name);

  // The files of `scan` that are new or written again since they were taken up, and whose size
  // and write time have not changed since the previous scan, oldest first (equal times by name).
  // Each writing is returned once, unless it is reported as failed.
  std::vector<std::string> Settled(const std::vector<WatchedFile>& scan);

  // A file that the last Settled returned could not be taken up (its load failed): it is not
  // done. It settles again once its size or time changes, and is then returned again.
  void Failed(const std::string& name);

 private:
  // A writing not taken up yet: later than the start and than the writing of the name taken last.
  bool Written(const WatchedFile& file) const;
  static bool SameState(const WatchedFile& a, const WatchedFile& b) {
    return a.size == b.size && a.modified == b.modified;
  }

  // The latest write time among the files present at the start.
  std::int64_t startedAfter_;
  std::unordered_set<std::string> ignored_;
  // The write time of each file's writing that was taken up.
  std::unordered_map<std::string, std::int64_t> taken_;
  // What the last Settled returned, as it was then.
  std::unordered_map<std::string, WatchedFile> returned_;
  // Files whose load failed, as they were when it failed.
  std::unordered_map<std::string, WatchedFile> failed_;
  // New files as the previous scan saw them, still to settle.
  std::unordered_map<std::string, WatchedFile> settling_;
};

}  // namespace tembrix
