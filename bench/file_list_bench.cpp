// Listing a project folder of 2000 and of 20000 records in the main window's file list, beside
// iterating the same folder and sorting the names with the standard library. Targets, in the same
// run: BM_FillFileList/20000 at most twice BM_ListAndSortFolder/20000, and at most 11 times
// BM_FillFileList/2000.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_windows.h"
#include "processing/file_matching.h"

namespace tembrix {
namespace {

// A folder of `count` empty records named as monitors name them, in upper and lower case, created
// in shuffled order so that the folder's own order is no sorted one. Removed when the run ends.
class RecordFolder {
 public:
  RecordFolder(int count, const std::string& extension)
      : path_(std::filesystem::temp_directory_path() /
              ("tembrix_bench_list_" + std::to_string(::getpid()) + "_" + std::to_string(count))) {
    std::filesystem::create_directory(path_);
    std::vector<int> numbers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i;
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    char name[64];
    for (const int i : numbers) {
      std::snprintf(name, sizeof name, "%s_%05d.%s2", i % 3 == 0 ? "Event" : "EVENT", i,
                    extension.c_str());
      std::ofstream(path_ / name);
    }
  }
  ~RecordFolder() { std::filesystem::remove_all(path_); }
  RecordFolder(const RecordFolder&) = delete;
  RecordFolder& operator=(const RecordFolder&) = delete;

  std::string Directory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// The extension of the format chosen at start, as the file list takes it from its caption.
std::string ListedExtension() {
  const TRadioGroup& formats = *Windows().DataFormat;
  return FileListExtension(formats.Items()[std::max(formats.ItemIndex(), 0)]);
}

const RecordFolder& FolderOf(int count) {
  static std::map<int, std::unique_ptr<RecordFolder>> folders;
  std::unique_ptr<RecordFolder>& folder = folders[count];
  if (!folder) folder = std::make_unique<RecordFolder>(count, ListedExtension());
  return *folder;
}

void BM_FillFileList(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  const int count = static_cast<int>(state.range(0));
  const std::string directory = FolderOf(count).Directory();
  const std::string extension = ListedExtension();
  for (auto _ : state) form.FillFileList(directory, extension);
  if (form.ListBox1->Items().Count() != count) state.SkipWithError("the list misses records");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_ListAndSortFolder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path directory = FolderOf(count).Directory();
  std::vector<std::string> names;
  for (auto _ : state) {
    names.clear();
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FillFileList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndSortFolder)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
