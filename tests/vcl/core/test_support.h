// Temporary folders and the German process locale for the platform core's tests.
#pragma once

#include <clocale>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

namespace tembrix::testutil {

// A fresh folder per test under the system's temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The names in a folder, sorted: what a write left behind.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

// Switches the C and C++ locales to de_DE.UTF-8 (decimal comma) and back. Active() is false when
// the locale is not installed.
class GermanLocale {
 public:
  GermanLocale();
  ~GermanLocale();
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  bool Active() const { return active_; }

 private:
  std::string previousC_;
  std::locale previousCpp_;
  bool active_ = false;
};

}  // namespace tembrix::testutil
