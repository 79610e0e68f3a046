// Loading a full-size SEG-2 record (24 traces of 530000 32-bit integers) beside reading the same
// bytes into memory: the load should take at most twice as long as the plain read, since every
// trace is read with one block read into its own array and converted where it lies. The first
// load of a program run, into arrays that no load has sized yet, should take at most 1.2 times a
// first read of the bytes into fresh memory; both count their page faults.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/seg2_bench_file.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "vcl/core/binary_file.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

const Seg2BenchFile& BenchFile() {
  static const Seg2BenchFile file;
  return file;
}

void BM_LoadSeg2_24x530k(benchmark::State& state) {
  const std::string& path = BenchFile().Path();
  ResetCurrentMeasurement();
  LoadOptions options;
  options.dataFormat = kSeg2Item;
  MessageRecorder messages;
  // The program loads into arrays that earlier loads have sized; the first load pays for the
  // pages of fresh arrays, which is the system's cost, not the reader's.
  LoadMeasurementFile(path, true, options, FileChoice::kGivenFile);
  for (auto _ : state) {
    const LoadOutcome outcome = LoadMeasurementFile(path, true, options, FileChoice::kGivenFile);
    benchmark::DoNotOptimize(outcome.loaded);
  }
  if (NumberOfChannels != kSeg2BenchTraces || !messages.Entries().empty()) {
    state.SkipWithError("the bench file did not load whole");
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadSeg2_24x530k)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& state) {
  const std::string& path = BenchFile().Path();
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
  std::vector<char> bytes(static_cast<size_t>(size));
  for (auto _ : state) {
    BinaryFile file;
    file.Open(path);
    benchmark::DoNotOptimize(file.Read(bytes.data(), size));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

int64_t PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Runs `first` once per iteration after `fresh` has handed back what the last one took, and
// counts the page faults of the timed part.
template <class Fresh, class First>
void TimeFirstUse(benchmark::State& state, Fresh fresh, First first) {
  int64_t faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fresh();
    const int64_t before = PageFaults();
    state.ResumeTiming();
    first();
    state.PauseTiming();
    faults += PageFaults() - before;
    state.ResumeTiming();
  }
  state.counters["page_faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void BM_FirstLoadSeg2_24x530k(benchmark::State& state) {
  const std::string& path = BenchFile().Path();
  LoadOptions options;
  options.dataFormat = kSeg2Item;
  MessageRecorder messages;
  TimeFirstUse(
      state, [] { ResetCurrentMeasurement(); },
      [&] {
        const LoadOutcome outcome =
            LoadMeasurementFile(path, true, options, FileChoice::kGivenFile);
        benchmark::DoNotOptimize(outcome.loaded);
      });
  if (NumberOfChannels != kSeg2BenchTraces || !messages.Entries().empty()) {
    state.SkipWithError("the bench file did not load whole");
  }
}
BENCHMARK(BM_FirstLoadSeg2_24x530k)->Unit(benchmark::kMillisecond);

// The bytes into memory that nothing has touched yet, as a first load reads them.
void BM_FirstReadFileBytes(benchmark::State& state) {
  const std::string& path = BenchFile().Path();
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
  std::unique_ptr<char[]> bytes;
  TimeFirstUse(
      state, [&] { bytes.reset(); },
      [&] {
        bytes.reset(new char[static_cast<size_t>(size)]);
        BinaryFile file;
        file.Open(path);
        benchmark::DoNotOptimize(file.Read(bytes.get(), size));
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_FirstReadFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
