// A settings file that some editor left 100 MB of junk lines in: the start reads its 123 keys, the
// close writes them back. Target: start and close together cost about one read and one write of
// the file (the counter "xReadWrite", the yardstick timed in the same iterations: at most 2).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "vcl/core/ini_file.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kSections = 7;
constexpr int kKeysPerSection = 18;  // 126 keys, as many as the program stores
constexpr size_t kJunkBytes = 100u << 20;

std::string Key(int section, int key) {
  return "key " + std::to_string(section) + "." + std::to_string(key);
}
std::string Section(int section) { return "section " + std::to_string(section); }

std::string SettingsText() {
  std::string text;
  for (int s = 0; s < kSections; ++s) {
    text.append("[").append(Section(s)).append("]\r\n");
    for (int k = 0; k < kKeysPerSection; ++k) {
      text.append(Key(s, k)).append("=").append(std::to_string(k)).append("\r\n");
    }
  }
  const std::string junk(98, 'j');
  while (text.size() < kJunkBytes) text.append(junk).append("\r\n");
  return text;
}

void BM_SettingsStartAndCloseWith100MBOfJunk(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "tembrix_bench_settings.fil").string();
  const std::string text = SettingsText();
  double ratio = 0.0;
  for (auto _ : state) {
    {
      TextFileWriter writer;
      writer.Open(path);
      writer.Write(text);
      writer.Close();
    }
    const Stopwatch settings;
    {
      const TIniFile start(path);
      for (int s = 0; s < kSections; ++s) {
        for (int k = 0; k < kKeysPerSection; ++k) {
          benchmark::DoNotOptimize(start.ReadString(Section(s), Key(s, k), ""));
        }
      }
    }
    TIniFile close(path);
    for (int s = 0; s < kSections; ++s) {
      for (int k = 0; k < kKeysPerSection; ++k) close.WriteString(Section(s), Key(s, k), "1");
    }
    close.UpdateFile();
    const double settingsSeconds = settings.Seconds();

    const Stopwatch yardstick;
    const std::string read = *ReadTextFile(path);
    TextFileWriter writer;
    writer.Open(path);
    writer.Write(read);
    writer.Close();
    ratio += settingsSeconds / yardstick.Seconds();
  }
  state.counters["xReadWrite"] = ratio / static_cast<double>(state.iterations());
  std::filesystem::remove(path);
}
BENCHMARK(BM_SettingsStartAndCloseWith100MBOfJunk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tembrix
