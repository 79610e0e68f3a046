// Loading a 1,000,000-row Menhir wave CSV and a 1,000,000-row Instantel event export against
// plain std::from_chars over the same three million sample values in memory, in the same run.
// Target: each load takes at most four times as long as the baseline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "data/readers/instantel_reader.h"
#include "data/readers/menhir_omnidots_reader.h"
#include "data/vibration_funct.h"

namespace {

constexpr int kRows = 1000000;

// Row i's X, Y and Z: varied digits, signs and magnitudes as a geophone gives them.
float Sample(int row, int component) {
  const int64_t n = int64_t{row} * 7919 + component * 104729;
  return static_cast<float>(n % 200001 - 100000) / 37589.0f;
}

// The sample values as "x y z" lines: the numbers every reader here has to convert.
std::string SampleLines(char decimal, char separator) {
  std::string text;
  text.reserve(static_cast<size_t>(kRows) * 32);
  char number[32];
  for (int row = 0; row < kRows; ++row) {
    for (int component = 0; component < 3; ++component) {
      const int length = std::snprintf(number, sizeof number, "%.6f", Sample(row, component));
      for (int i = 0; i < length; ++i) text += number[i] == '.' ? decimal : number[i];
      text += component < 2 ? separator : '\n';
    }
  }
  return text;
}

// A file written once for the whole run, outside the timed loops, and removed when it ends.
class RunFile {
 public:
  RunFile(const std::string& name, const std::string& text)
      : path_((std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name))
                  .string()) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~RunFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  RunFile(const RunFile&) = delete;
  RunFile& operator=(const RunFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// One sample every 0.5 ms from 10:00:00 on 4 May 2023, with the Menhir decimal comma.
std::string MenhirWaveText() {
  std::string text = "Datum;Zeit;X;Y;Z\r\n";
  const std::string samples = SampleLines(',', ';');
  text.reserve(samples.size() + static_cast<size_t>(kRows) * 28);
  size_t lineStart = 0;
  char stamp[48];
  for (int row = 0; row < kRows; ++row) {
    const int tenthsOfMs = row * 5;
    const int seconds = tenthsOfMs / 10000;
    std::snprintf(stamp, sizeof stamp, "04.05.2023;%02d:%02d:%02d,%04d;", 10 + seconds / 3600,
                  seconds / 60 % 60, seconds % 60, tenthsOfMs % 10000);
    const size_t lineEnd = samples.find('\n', lineStart);
    text.append(stamp).append(samples, lineStart, lineEnd - lineStart).append("\r\n");
    lineStart = lineEnd + 1;
  }
  return text;
}

const std::string& MenhirWaveFile() {
  static const RunFile file("tembrix_bench_menhir_wave.csv", MenhirWaveText());
  return file.Path();
}

const std::string& InstantelWaveFile() {
  static const RunFile file("tembrix_bench_instantel_wave.txt",
                            "\"Serial Number\",\"BE12345\"\r\n\"Event Date\",\"June 15, 2009\"\r\n"
                            "\"Event Time\",\"10:15:30\"\r\n\"Sample Rate\",\"2048 sps\"\r\n"
                            "\"Pre-trigger Length\",\"-0.25 sec\"\r\n\r\nTran Vert Long\r\n" +
                                SampleLines('.', ' '));
  return file.Path();
}

// A load that failed or lost rows would make the time meaningless.
void CheckLoad(benchmark::State& state, bool loaded) {
  if (!loaded || tembrix::NumberOfSamples != kRows) state.SkipWithError("the file did not load");
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadMenhirWave(benchmark::State& state) {
  const std::string& path = MenhirWaveFile();
  // A load follows earlier ones, whose arrays and kept text buffer it reuses; a cold first load
  // inside the timing would be most of the figure when the benchmark runs few iterations.
  bool loaded = tembrix::ReadCsvWaveFile(path, tembrix::CsvDialect::kMenhir).loaded;
  for (auto _ : state) loaded = tembrix::ReadCsvWaveFile(path, tembrix::CsvDialect::kMenhir).loaded;
  CheckLoad(state, loaded);
}

void BM_ReadInstantelWave(benchmark::State& state) {
  const std::string& path = InstantelWaveFile();
  const auto load = [&path] {
    tembrix::NumberOfChannels = 3;  // as the load dispatcher sets it before every reader
    return tembrix::ReadInstantelFile(path, tembrix::DataKind::kWave, /*firstFile=*/true).loaded;
  };
  bool loaded = load();  // warm, as the Menhir load
  for (auto _ : state) loaded = load();
  CheckLoad(state, loaded);
}

// The yardstick: the same three million values converted by std::from_chars straight from a
// buffer in memory, into preallocated arrays.
void BM_FromCharsBaseline(benchmark::State& state) {
  const std::string text = SampleLines('.', ' ');
  std::vector<float> values(static_cast<size_t>(kRows) * 3);
  for (auto _ : state) {
    const char* pos = text.data();
    const char* end = pos + text.size();
    for (float& value : values) {
      pos = std::from_chars(pos, end, value).ptr + 1;  // one separator after each number
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_ReadMenhirWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInstantelWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromCharsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
