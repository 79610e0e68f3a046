// Writing and reading the own time-series file of a long record; the rate in bytes per second
// is the figure to watch (targets: writing at least 200 MB/s, reading at least 100 MB/s). Its
// million rows of three numbers also set the reading beside BM_FromCharsBaseline/3 (at most 3x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "data/readers/input_text.h"
#include "data/timeseries_file.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

constexpr int kSamples = 1'000'000;

// The file of a record of kSamples velocities of a decaying oscillation, so that the columns
// hold numbers of varying width. Removed when the benchmark ends, after its rate is set.
class RecordFile {
 public:
  RecordFile() {
    ResetCurrentMeasurement();
    NumberOfSamples = kSamples;
    NumberOfChannels = 3;
    TimeIncrement = 0.5f;
    HeaderDate = "07.03.2024";
    HeaderTime = "12:30:45";
    int component = 0;
    for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      ++component;
      trace->TraceDataSingle.assign(kSamples + 1, 0.0f);
      for (int i = 1; i <= kSamples; ++i) {
        const double t = i * 0.0005;
        trace->TraceDataSingle[i] = static_cast<float>(
            120.0 * std::exp(-t) * std::sin(2 * std::numbers::pi * 12.5 * component * t));
      }
    }
    Write();
  }
  ~RecordFile() { std::filesystem::remove(path_); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::string& Path() const { return path_; }
  bool Write() const { return WriteTimeSeriesFile(path_, {.originalFileName = "bench.sg2"}); }
  void SetRate(benchmark::State& state) const {
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(path_)));
  }

 private:
  std::string path_ =
      (std::filesystem::temp_directory_path() / "tembrix_bench_timeseries.wav").string();
};

void BM_WriteTimeSeriesFile(benchmark::State& state) {
  const RecordFile file;
  for (auto _ : state) benchmark::DoNotOptimize(file.Write());
  file.SetRate(state);
}
BENCHMARK(BM_WriteTimeSeriesFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_ReadTimeSeriesWave(benchmark::State& state) {
  const RecordFile file;
  ReadTimeSeriesFile(file.Path(), false);  // a load follows earlier ones and reuses their arrays
  for (auto _ : state) {
    NumberOfChannels = 3;
    benchmark::DoNotOptimize(ReadTimeSeriesFile(file.Path(), false));
  }
  if (NumberOfSamples != kSamples) state.SkipWithError("the record did not read back whole");
  file.SetRate(state);
}
BENCHMARK(BM_ReadTimeSeriesWave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Yardstick: only the whole-file read that the reader starts with, into the buffer that loads
// keep for each other as the reader does, to tell the parsing apart from the file system.
void BM_ReadTextFileOfTheSameRecord(benchmark::State& state) {
  const RecordFile file;
  for (auto _ : state) {
    InputText text;
    benchmark::DoNotOptimize(text.Read(file.Path()));
  }
  file.SetRate(state);
}
BENCHMARK(BM_ReadTextFileOfTheSameRecord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
}  // namespace tembrix
