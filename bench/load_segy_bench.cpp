// Loading a SEG-Y record of 24 traces of 32000 big-endian samples, as IBM floats (format code 1)
// and as IEEE floats (code 5), beside segyio's C library reading the same file trace by trace
// and converting it to native floats. Target: the load takes at most 1.5 times as long as
// segyio, for both formats.
#include <benchmark/benchmark.h>
#include <segyio/segy.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "tests/fixtures/segy_builder.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

constexpr int kTraces = 24;
constexpr int kSamplesPerTrace = 32000;

// Written once per run and format, removed when the run ends.
class SegyBenchFile {
 public:
  explicit SegyBenchFile(int16_t formatCode)
      : path_((std::filesystem::temp_directory_path() /
               ("tembrix_bench_" + std::to_string(::getpid()) + "_" + std::to_string(formatCode) +
                ".sgy"))
                  .string()) {
    SegyFileSpec file;
    file.formatCode = formatCode;
    for (int t = 1; t <= kTraces; ++t) {
      SegyTraceSpec trace;
      trace.samples.resize(kSamplesPerTrace);
      // Velocities of a few mm/s with the spread of exponents a real record has.
      for (int i = 0; i < kSamplesPerTrace; ++i) {
        trace.samples[i] = 3.7 * std::sin(0.001 * i * t) * std::exp(-1e-4 * i);
      }
      file.traces.push_back(std::move(trace));
    }
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << SegyBytes(file);
  }
  ~SegyBenchFile() { std::filesystem::remove(path_); }
  SegyBenchFile(const SegyBenchFile&) = delete;
  SegyBenchFile& operator=(const SegyBenchFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const SegyBenchFile& IbmFile() {
  static const SegyBenchFile file(1);
  return file;
}
const SegyBenchFile& IeeeFile() {
  static const SegyBenchFile file(5);
  return file;
}

void SetRate(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}

void LoadSegy(benchmark::State& state, const std::string& path) {
  ResetCurrentMeasurement();
  LoadOptions options;
  options.dataFormat = kSegyItem;
  MessageRecorder messages;
  const auto load = [&] {
    // Choosing SEG-Y sets both byte orders, as it does in the window.
    SelectByteOrder(DataKind::kWave, kSegyItem);
    return LoadMeasurementFile(path, true, options, FileChoice::kGivenFile).loaded;
  };
  load();  // later loads reuse the arrays of earlier ones
  for (auto _ : state) benchmark::DoNotOptimize(load());
  if (NumberOfChannels != kTraces || NumberOfSamples != kSamplesPerTrace ||
      !messages.Entries().empty()) {
    state.SkipWithError("the bench file did not load whole");
  }
  SetRate(state, path);
}

// segyio opens the file, reads its binary header, then reads and converts every trace into
// arrays that stay from one pass to the next, as the program's arrays do.
void ReadWithSegyio(benchmark::State& state, const std::string& path) {
  std::vector<std::vector<float>> traces(kTraces, std::vector<float>(kSamplesPerTrace));
  for (auto _ : state) {
    segy_file* file = segy_open(path.c_str(), "rb");
    char binaryHeader[SEGY_BINARY_HEADER_SIZE];
    segy_binheader(file, binaryHeader);
    const int format = segy_format(binaryHeader);
    const int samples = segy_samples(binaryHeader);
    const long firstTrace = segy_trace0(binaryHeader);
    const int traceBytes = segy_trsize(format, samples);
    int count = 0;
    segy_traces(file, &count, firstTrace, traceBytes);
    for (int t = 0; t < count && t < kTraces; ++t) {
      segy_readtrace(file, t, traces[t].data(), firstTrace, traceBytes);
      segy_to_native(format, samples, traces[t].data());
    }
    segy_close(file);
    benchmark::DoNotOptimize(traces.back().data());
    benchmark::ClobberMemory();
  }
  if (traces[1][1] == 0.0f) state.SkipWithError("segyio did not read the file");
  SetRate(state, path);
}

void BM_LoadSegyIbm24x32000(benchmark::State& state) { LoadSegy(state, IbmFile().Path()); }
void BM_SegyioIbm24x32000(benchmark::State& state) { ReadWithSegyio(state, IbmFile().Path()); }
void BM_LoadSegyIeee24x32000(benchmark::State& state) { LoadSegy(state, IeeeFile().Path()); }
void BM_SegyioIeee24x32000(benchmark::State& state) { ReadWithSegyio(state, IeeeFile().Path()); }

BENCHMARK(BM_LoadSegyIbm24x32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SegyioIbm24x32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSegyIeee24x32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SegyioIeee24x32000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tembrix
