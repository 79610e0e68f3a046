/*
 * Decides which files of a watched folder are new and finished. ScanWatchedFolder lists the
 * matching regular files with their size and write time. FolderWatch compares each scan with the
 * one before: a file counts once its write time is past both the start's latest and its own last
 * taken writing. It is returned when two consecutive scans see the same size and time. Failed
 * works only for names from the latest Settled, because each Settled clears returned_.
 */
#include "processing/folder_watch.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>

#include "processing/file_matching.h"

namespace tembrix {

std::vector<WatchedFile> ScanWatchedFolder(const std::string& directory,
                                           const std::string& extension) {
  std::vector<WatchedFile> files;
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  // Advancing with increment(error) ends the loop on a read error instead of throwing, and the
  // files gathered up to then are kept.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (!MatchesFileList(name, extension)) continue;
    // One stat per entry: type, size and time come from the same moment of the file.
    struct stat status {};
    if (::stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    const std::int64_t modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    files.push_back({std::move(name), static_cast<std::uintmax_t>(status.st_size), modified});
  }
  return files;
}

FolderWatch::FolderWatch(const std::vector<WatchedFile>& present)
    : startedAfter_(std::numeric_limits<std::int64_t>::min()) {
  // With no files present, startedAfter_ stays at the lowest int64, so any write time counts.
  for (const WatchedFile& file : present) startedAfter_ = std::max(startedAfter_, file.modified);
}

bool FolderWatch::Written(const WatchedFile& file) const {
  if (file.modified <= startedAfter_ || ignored_.contains(file.name)) return false;
  const auto taken = taken_.find(file.name);
  return taken == taken_.end() || file.modified > taken->second;
}

void FolderWatch::Ignore(const std::string& name) {
  ignored_.insert(name);
  settling_.erase(name);
  failed_.erase(name);
}

std::vector<std::string> FolderWatch::Settled(const std::vector<WatchedFile>& scan) {
  std::vector<WatchedFile> settled;
  std::unordered_map<std::string, WatchedFile> settling;
  for (const WatchedFile& file : scan) {
    if (!Written(file)) continue;
    const auto failed = failed_.find(file.name);
    if (failed != failed_.end()) {
      // Unchanged, it would fail again; written again, it has to hold still like a new file.
      if (SameState(failed->second, file)) continue;
      failed_.erase(failed);
    }
    const auto before = settling_.find(file.name);
    if (before != settling_.end() && SameState(before->second, file)) {
      settled.push_back(file);
    } else {
      // A first sighting, or one whose size or time changed, waits one more scan: if scans s1 and
      // s2 see the same size and time, s2 returns the file.
      settling.insert_or_assign(file.name, file);
    }
  }
  // A file that vanished before it settled starts afresh when it comes back.
  settling_ = std::move(settling);
  std::sort(settled.begin(), settled.end(), [](const WatchedFile& a, const WatchedFile& b) {
    return std::tie(a.modified, a.name) < std::tie(b.modified, b.name);
  });
  returned_.clear();
  std::vector<std::string> names;
  for (WatchedFile& file : settled) {
    // The recorded write time makes Written reject this writing from the next scan on.
    taken_.insert_or_assign(file.name, file.modified);
    names.push_back(file.name);
    returned_.insert_or_assign(file.name, std::move(file));
  }
  return names;
}

void FolderWatch::Failed(const std::string& name) {
  const auto returned = returned_.find(name);
  if (returned == returned_.end()) return;
  // Erasing the taken time lets Written accept the same writing again, while failed_ holds it back
  // until its size or time differs.
  taken_.erase(name);
  failed_.insert_or_assign(name, returned->second);
}

}  // namespace tembrix
