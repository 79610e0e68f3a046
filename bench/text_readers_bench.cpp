// Loading a 1,000,000-row wave export of every text format against plain std::from_chars over
// the same count of sample values in memory, in the same run. Target: each load takes at most
// 2.5 times as long as the baseline over as many numbers as its rows hold (three per row; two,
// seconds and value, for Sigicom's one-component files), in every repetition; run them with
// --benchmark_enable_random_interleaving=true so that each repetition meets the same load of the
// machine as the baseline's. The own file's load is BM_ReadTimeSeriesWave, beside its writing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "data/readers/instantel_reader.h"
#include "data/readers/menhir_omnidots_reader.h"
#include "data/readers/sigicom_reader.h"
#include "data/readers/syscom_reader.h"
#include "data/readers/vibrascope_reader.h"
#include "data/vibration_funct.h"
#include "tests/fixtures/text_format_builders.h"

namespace tembrix {
namespace {

constexpr int kRows = 1000000;

// Row i's value of column `column`: varied digits, signs and magnitudes as a geophone gives them.
float Sample(int row, int column) {
  const int64_t n = int64_t{row} * 7919 + column * 104729;
  return static_cast<float>(n % 200001 - 100000) / 37589.0f;
}

// "%.6f" of `value` with `decimal` as its decimal separator.
void AppendNumber(std::string& text, float value, char decimal) {
  char number[32];
  const int length = std::snprintf(number, sizeof number, "%.6f", value);
  for (int i = 0; i < length; ++i) text += number[i] == '.' ? decimal : number[i];
}

// kRows lines, each `before(row)`, then `columns` sample values separated by `separator`, each
// line ended with CR LF as the devices write it.
std::string SampleLines(int columns, char decimal, char separator,
                        const std::function<void(std::string&, int)>& before = {}) {
  std::string text;
  text.reserve(static_cast<size_t>(kRows) * (columns * 11 + 32));
  for (int row = 0; row < kRows; ++row) {
    if (before) before(text, row);
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += separator;
      AppendNumber(text, Sample(row, column), decimal);
    }
    text += "\r\n";
  }
  return text;
}

// A file written once for the whole run, outside the timed loops, and removed when it ends.
class RunFile {
 public:
  RunFile(const std::string& name, const std::function<void(const std::string&)>& write)
      : path_((std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name))
                  .string()) {
    write(path_);
  }
  RunFile(const std::string& name, const std::string& text)
      : RunFile(name, [&text](const std::string& path) {
          std::ofstream(path, std::ios::binary) << text;
        }) {}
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

// One sample every 0.5 ms from 10:00:00 on 4 May 2023 as "hh:mm:ss<decimal>ffff".
void AppendClockTime(std::string& text, int row, char decimal) {
  const int tenthsOfMs = row * 5;
  const int seconds = tenthsOfMs / 10000;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d%c%04d", 10 + seconds / 3600, seconds / 60 % 60,
                seconds % 60, decimal, tenthsOfMs % 10000);
  text += stamp;
}

const std::string& MenhirWaveFile() {
  static const RunFile file(
      "tembrix_bench_menhir_wave.csv",
      CsvExport::MenhirWave().Text() + SampleLines(3, ',', ';', [](std::string& text, int row) {
        text += "04.05.2023;";
        AppendClockTime(text, row, ',');
        text += ';';
      }));
  return file.Path();
}

const std::string& OmnidotsWaveFile() {
  static const RunFile file(
      "tembrix_bench_omnidots_wave.csv",
      CsvExport::OmnidotsWave().Text() + SampleLines(3, '.', ',', [](std::string& text, int row) {
        text += "\"2023-05-04T";
        AppendClockTime(text, row, '.');
        text += "Z\",";
      }));
  return file.Path();
}

const std::string& InstantelWaveFile() {
  static const RunFile file("tembrix_bench_instantel_wave.txt",
                            InstantelExport::Event().Text() + SampleLines(3, '.', ' '));
  return file.Path();
}

const std::string& SyscomWaveFile() {
  static const RunFile file("tembrix_bench_syscom_wave.txt",
                            SyscomExport().Text() + SampleLines(3, '.', '\t'));
  return file.Path();
}

// Seconds from the trigger, then the value, with the decimal commas of the Swedish exports.
const std::string& SigicomWaveFile() {
  static const RunFile file(
      "tembrix_bench_sigicom_wave.txt",
      SigicomExport().Text() + SampleLines(1, ',', ' ', [](std::string& text, int row) {
        AppendNumber(text, static_cast<float>(row * 0.0005), ',');
        text += ' ';
      }));
  return file.Path();
}

const std::string& VibraScopeWaveFile() {
  static const RunFile file(
      "tembrix_bench_vibrascope_wave.csv",
      VibraScopeExport().Text() + SampleLines(3, '.', ',', [](std::string& text, int row) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.3f,%d,", row * 0.002, row + 1);
        text += stamp;
      }));
  return file.Path();
}

// Times `load` after one untimed load: a load follows earlier ones, whose arrays and kept text
// buffer it reuses, and a cold first load inside the timing would be most of the figure when the
// benchmark runs few iterations. A load that failed or lost rows would make the time meaningless.
void TimeLoads(benchmark::State& state, const std::function<bool()>& load) {
  bool loaded = load();
  for (auto _ : state) loaded = load();
  if (!loaded || NumberOfSamples != kRows) state.SkipWithError("the file did not load");
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadInstantelWave(benchmark::State& state) {
  const std::string& path = InstantelWaveFile();
  TimeLoads(state, [&path] {
    NumberOfChannels = 3;  // as the load dispatcher sets it before every reader
    return ReadInstantelFile(path, DataKind::kWave, /*firstFile=*/true).loaded;
  });
}

void BM_ReadSyscomWave(benchmark::State& state) {
  const std::string& path = SyscomWaveFile();
  TimeLoads(state, [&path] { return ReadSyscomFile(path, DataKind::kWave, true).loaded; });
}

void BM_ReadSigicomWave(benchmark::State& state) {
  const std::string& path = SigicomWaveFile();
  TimeLoads(state, [&path] { return ReadSigicomFile(path, DataKind::kWave, true).loaded; });
}

void BM_ReadVibraScopeWave(benchmark::State& state) {
  const std::string& path = VibraScopeWaveFile();
  TimeLoads(state, [&path] { return ReadVibraScopeFile(path, DataKind::kWave).loaded; });
}

void BM_ReadMenhirWave(benchmark::State& state) {
  const std::string& path = MenhirWaveFile();
  TimeLoads(state, [&path] { return ReadCsvWaveFile(path, CsvDialect::kMenhir).loaded; });
}

void BM_ReadOmnidotsWave(benchmark::State& state) {
  const std::string& path = OmnidotsWaveFile();
  TimeLoads(state, [&path] { return ReadCsvWaveFile(path, CsvDialect::kOmnidots).loaded; });
}

// The yardstick: kRows rows of state.range(0) values converted by std::from_chars straight from
// a buffer in memory, into preallocated arrays.
void BM_FromCharsBaseline(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const std::string text = SampleLines(columns, '.', ' ');
  std::vector<float> values(static_cast<size_t>(kRows) * columns);
  for (auto _ : state) {
    const char* pos = text.data();
    const char* end = pos + text.size();
    for (size_t row = 0; row < kRows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // one separator after each number, two after a row's last (CR LF)
        pos = std::from_chars(pos, end, values[row * columns + column]).ptr + 1;
      }
      ++pos;
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_ReadInstantelWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSyscomWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSigicomWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadVibraScopeWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMenhirWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOmnidotsWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromCharsBaseline)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
