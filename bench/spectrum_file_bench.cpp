// Writing the spectrum file of a 3 x 1,000,000-sample record: 2^19 lines of X, Y and Z. The rate
// in bytes per second is the figure to watch (target: at least 200 MB/s).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "data/spectrum_file.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

constexpr int kLines = 1 << 19;
constexpr double kFrequencyIncrement = 1000.0 / (1 << 20) / 0.5;

void BM_WriteSpectrumFile(benchmark::State& state) {
  ResetCurrentMeasurement();
  NumberOfChannels = 3;
  SpectrumRows rows;
  for (int channel = 1; channel <= 3; ++channel) {
    std::vector<double>& values = rows.channels.emplace_back(kLines);
    for (int k = 0; k < kLines; ++k) {
      // Amplitudes falling over the band, so that the columns hold numbers of varying width.
      values[k] = static_cast<float>(25.0 * channel / (1.0 + 0.01 * k) * std::fabs(std::sin(k)));
    }
  }
  for (int k = 0; k < kLines; ++k) rows.frequencies.push_back(k * kFrequencyIncrement);
  const SpectrumFileView view{.originalFileName = "bench.sg2",
                              .frequencyIncrement = static_cast<float>(kFrequencyIncrement),
                              .chartCaptions = {"X-spectrum", "Y-spectrum", "Z-spectrum"}};
  const std::string path =
      (std::filesystem::temp_directory_path() / "tembrix_bench_spectrum.txt").string();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSpectrumFile(path, view, rows));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSpectrumFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace tembrix
