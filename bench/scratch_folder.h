// A folder of the system's temporary folder that a benchmark fills, named after the process so
// that runs side by side do not meet, and removed with everything in it when the run ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace tembrix {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directory(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder as the program names folders, with a closing separator.
  std::string Directory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

}  // namespace tembrix
