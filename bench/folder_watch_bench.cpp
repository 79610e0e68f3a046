// One scan of the automatic report over a folder of 10,000 records, against listing that folder
// with each file's time, the least any scan must do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "processing/folder_watch.h"

namespace tembrix {
namespace {

constexpr int kFiles = 10000;

// A folder of `kFiles` small records, written once per run of the benchmarks.
const std::string& WatchedFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tembrix_watch_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    for (int i = 0; i < kFiles; ++i) {
      std::ofstream(path / ("record" + std::to_string(i) + ".seg2")) << i;
    }
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(WatchedFolder(), ignored);
    });
    return path.string() + "/";
  }();
  return folder;
}

void BM_ListFolderWithTimes10000(benchmark::State& state) {
  const std::string& folder = WatchedFolder();
  for (auto _ : state) {
    size_t listed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      benchmark::DoNotOptimize(entry.last_write_time());
      ++listed;
    }
    benchmark::DoNotOptimize(listed);
  }
}
BENCHMARK(BM_ListFolderWithTimes10000)->Unit(benchmark::kMillisecond);

void BM_AutoReportScan10000(benchmark::State& state) {
  const std::string& folder = WatchedFolder();
  FolderWatch watch(ScanWatchedFolder(folder, "seg"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(watch.Settled(ScanWatchedFolder(folder, "seg")));
  }
}
BENCHMARK(BM_AutoReportScan10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
