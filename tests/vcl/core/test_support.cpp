/*
 * Gives each test a fresh folder named after the process id and the running gtest test, byte-exact
 * file reads and writes that throw on failure, a sorted folder listing, and a guard that switches
 * both the C and the C++ global locale to German and back.
 */
#include "tests/vcl/core/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tembrix::testutil {

TempDir::TempDir() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, so the name falls back to "no_test".
  const std::string name = test != nullptr
                               ? std::string(test->test_suite_name()) + "." + test->name()
                               : std::string("no_test");
  // The pid keeps test processes that run the same test at once apart, e.g.
  // "tembrix_vclcore_4242_Suite.Case".
  path_ = std::filesystem::temp_directory_path() /
          ("tembrix_vclcore_" + std::to_string(::getpid()) + "_" + name);
  // A folder of the same name left from an earlier run is cleared, so each test starts empty.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// previousCpp_ default-constructs as a copy of the current global C++ locale.
GermanLocale::GermanLocale() : previousC_(std::setlocale(LC_ALL, nullptr)) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) return;
  try {
    std::locale::global(std::locale("de_DE.UTF-8"));
  } catch (const std::runtime_error&) {
    // The C locale was already switched, so it is put back before giving up.
    std::setlocale(LC_ALL, previousC_.c_str());
    return;
  }
  active_ = true;
}

GermanLocale::~GermanLocale() {
  if (!active_) return;
  std::locale::global(previousCpp_);
  std::setlocale(LC_ALL, previousC_.c_str());
}

}  // namespace tembrix::testutil
