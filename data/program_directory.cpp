#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/vibration_funct.h"

namespace tembrix {
namespace {

std::string WithFinalSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

std::string NonEmptyEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path().string();
}

std::string ConfigDirectory() {
  std::string base = NonEmptyEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) base = WithFinalSlash(NonEmptyEnvironment("HOME")) + ".config";
  return WithFinalSlash(base) + "tembrix";
}

}  // namespace

std::string LocateProgramDirectory() {
  std::string directory = NonEmptyEnvironment("TEMBRIX_HOME");
  if (directory.empty()) {
    directory = ExecutableDirectory();
    // An installed program sits in a directory the user may not write, and the settings file is
    // written at every close.
    if (directory.empty() || access(directory.c_str(), W_OK) != 0) directory = ConfigDirectory();
  }
  std::error_code ignored;  // a directory that cannot be created shows up when a file is written
  std::filesystem::create_directories(directory, ignored);
  return WithFinalSlash(directory);
}

}  // namespace tembrix
