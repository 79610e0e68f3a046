// A fresh directory per test for files the test writes; removed with everything in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tembrix {

// Each instance owns one directory and removes it when the instance goes out of scope.
class ScratchDirectory {
 public:
  // The name joins the test suite, the test and the process id, so parallel runs of the same test
  // do not share a directory.
  ScratchDirectory() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tembrix_";
    for (const std::string& piece : {std::string(test->test_suite_name()),
                                     std::string(test->name()), std::to_string(::getpid())}) {
      name.append(piece).append("_");
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // Leftovers from an earlier run with the same name are removed first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    // The error_code overload reports failures through the argument instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted: two owners would remove the same directory twice.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  std::string File(std::string_view name) const { return (path_ / name).string(); }
  // Overwrites any file of that name with the exact bytes and returns its full path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file in binary; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tembrix
