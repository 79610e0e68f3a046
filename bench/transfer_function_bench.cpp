// The transfer function of 10 ground and 10 structure records of 3 x 100,000 samples beside
// loading and transforming the same records, timed in the same iterations (the counter
// "xLoadAndTransform"). Target: the tool (loading, band-limited spectra, averages, quotient and
// table) takes at most 1.2 times the loads and transforms alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "data/fft.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "processing/transfer_function.h"
#include "tests/fixtures/seg2_builder.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

constexpr int kFilesPerSide = 10;
constexpr int kSamples = 100000;

// Twenty records written once per run into a folder of their own, removed when the run ends.
class RecordFolder {
 public:
  RecordFolder()
      : folder_(std::filesystem::temp_directory_path() /
                ("tembrix_transfer_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    for (int f = 0; f < 2 * kFilesPerSide; ++f) {
      Seg2FileSpec file;
      file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:30:41"};
      for (int c = 0; c < 3; ++c) {
        std::vector<double> samples(kSamples);
        for (int i = 0; i < kSamples; ++i) samples[i] = std::sin(0.001 * i * (f + c + 1)) + 0.1 * c;
        Seg2TraceSpec trace = Seg2IntegerTrace(samples, {"SAMPLE_INTERVAL 0.001"});
        trace.formatCode = 4;
        file.traces.push_back(trace);
      }
      std::string name = std::to_string(f);
      name.append(".sg2");
      paths_.push_back((folder_ / name).string());
      std::ofstream(paths_.back(), std::ios::binary) << Seg2Bytes(file);
    }
  }
  ~RecordFolder() { std::filesystem::remove_all(folder_); }
  const std::vector<std::string>& Paths() const { return paths_; }
  std::string Table() const { return (folder_ / "TABLE.SG2_transfunct_x.tab").string(); }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> paths_;
};

const RecordFolder& Records() {
  static const RecordFolder folder;
  return folder;
}

void Load(const std::string& path) {
  LoadOptions options;
  options.dataFormat = kSeg2Item;
  LoadMeasurementFile(path, false, options, FileChoice::kGivenFile);
}

// The yardstick: every record loaded and its X spectrum computed, as the tool does it.
void LoadAndTransform(const std::string& path, TSingleDynArray& spectrum, float& df) {
  Load(path);
  AmplitudeSpectrum(XTrace.TraceDataSingle, spectrum, PaddedLength, TimeIncrement, df, false);
}

void BM_TransferFunction10And10Files(benchmark::State& state) {
  MessageRecorder messages;
  const std::vector<std::string>& paths = Records().Paths();  // written before the clock runs
  TSingleDynArray spectrum;
  TransferFunctionSpectra spectra;  // as the window keeps its arrays from one run to the next
  float df = 0.0f;
  double toolSeconds = 0.0;
  double yardstickSeconds = 0.0;
  for (auto _ : state) {
    const Stopwatch toolTime;
    SpectrumAverage ground;
    SpectrumAverage structure;
    SpectrumBand band;
    for (size_t f = 0; f < paths.size(); ++f) {
      LoadAndTransform(paths[f], spectrum, df);
      band = BandBins(2, 300, df, PaddedLength / 2);
      (f < kFilesPerSide ? ground : structure).Add(spectrum, PaddedLength, band);
    }
    TransferFunctionQuotient(ground, structure, band, 10, spectra);
    WriteTransferFunctionTable(Records().Table(), spectra.quotient, PaddedLength / 2, df);
    benchmark::DoNotOptimize(spectra.quotient.data());
    const double seconds = toolTime.Seconds();
    state.SetIterationTime(seconds);
    toolSeconds += seconds;

    const Stopwatch yardstickTime;
    for (const std::string& path : paths) LoadAndTransform(path, spectrum, df);
    benchmark::DoNotOptimize(spectrum.data());
    yardstickSeconds += yardstickTime.Seconds();
  }
  state.counters["xLoadAndTransform"] = toolSeconds / yardstickSeconds;
}

BENCHMARK(BM_TransferFunction10And10Files)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
