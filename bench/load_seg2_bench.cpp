// Loading a full-size SEG-2 record (24 traces of 530000 32-bit integers) beside reading the same
// bytes into memory: the load should take at most twice as long as the plain read, since every
// trace is read with one block read into its own array and converted where it lies.
#include <benchmark/benchmark.h>

#include <filesystem>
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

}  // namespace
}  // namespace tembrix
