// Loading a full-size SEG-2 record (24 traces of 530000 32-bit integers) beside reading the same
// bytes into memory: the load should take at most twice as long as the plain read, since every
// trace is read with one block read into its own array and converted where it lies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "tests/fixtures/seg2_builder.h"
#include "vcl/core/binary_file.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

constexpr int kTraces = 24;
constexpr int kSamplesPerTrace = 530000;

// Written once per run, trace by trace, and removed when the run ends.
class Seg2BenchFile {
 public:
  Seg2BenchFile()
      : path_((std::filesystem::temp_directory_path() /
               ("tembrix_bench_" + std::to_string(::getpid()) + ".seg2"))
                  .string()) {
    Seg2FileSpec file;
    file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:30:41"};
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << Seg2FileDescriptorBytes(file, kTraces);
    Seg2TraceSpec trace;
    trace.strings = {"SAMPLE_INTERVAL 0.00100000", "DESCALING_FACTOR 2.17378e-05"};
    trace.samples.resize(kSamplesPerTrace);
    for (int t = 1; t <= kTraces; ++t) {
      for (int i = 0; i < kSamplesPerTrace; ++i) {
        trace.samples[i] = std::round(40000.0 * std::sin(0.001 * i * t));
      }
      out << Seg2TraceBytes(file, trace);
    }
  }
  ~Seg2BenchFile() { std::filesystem::remove(path_); }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const Seg2BenchFile& BenchFile() {
  static const Seg2BenchFile file;
  return file;
}

void BM_LoadSeg2_24x530k(benchmark::State& state) {
  const std::string& path = BenchFile().Path();
  ResetCurrentMeasurement();
  LoadOptions options;
  options.dataFormat = 0;
  MessageRecorder messages;
  // The program loads into arrays that earlier loads have sized; the first load pays for the
  // pages of 100 MB of fresh arrays, which is the system's cost, not the reader's.
  LoadMeasurementFile(path, true, options, FileChoice::kGivenFile);
  for (auto _ : state) {
    const LoadOutcome outcome = LoadMeasurementFile(path, true, options, FileChoice::kGivenFile);
    benchmark::DoNotOptimize(outcome.loaded);
  }
  if (NumberOfChannels != kTraces || !messages.Entries().empty()) {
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
