// One step of the eigenfrequency sweep on three components of 1,000,000 samples (transform
// length 2^20) with a table of 1,000 rows, against four real transforms of that length in the
// same run. Target: a step costs at most the four transforms; a sweep grows linearly with its
// steps (compare BM_EigenSweep's times per step at 8, 16 and 32 steps).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "data/fft.h"
#include "processing/eigen_response.h"

namespace {

constexpr int kSamples = 1000000;
constexpr int kPaddedLength = 1 << 20;
constexpr float kDf = 1000.0f / kPaddedLength;  // 1 ms samples
constexpr int kTableRows = 1000;

tembrix::TSingleDynArray Component(double frequency) {
  tembrix::TSingleDynArray samples(kPaddedLength + 1, 0.0f);
  for (int i = 1; i <= kSamples; ++i) {
    samples[i] = static_cast<float>(std::sin(frequency * i) + 0.3 * std::cos(0.7 * i));
  }
  return samples;
}

// A resonance curve over f/f0 from 0 to 5.
tembrix::EigenTransferTable ResonanceTable() {
  tembrix::EigenTransferTable table;
  for (int r = 0; r < kTableRows; ++r) {
    const float ratio = 5.0f * r / (kTableRows - 1);
    const float gain = 1.0f / std::sqrt((1 - ratio * ratio) * (1 - ratio * ratio) + 0.01f);
    table.AddRow({ratio, gain, gain, gain});
  }
  return table;
}

struct Record {
  tembrix::TSingleDynArray x = Component(0.011), y = Component(0.023), z = Component(0.037);
};

void BM_EigenStep(benchmark::State& state) {
  const Record record;
  const tembrix::EigenTransferTable table = ResonanceTable();
  tembrix::EigenResponse response({&record.x, &record.y, &record.z, nullptr}, kPaddedLength, kDf);
  double f0 = 10.0;
  for (auto _ : state) {
    response.Step(table, f0);
    f0 += 0.5;
    benchmark::DoNotOptimize(response.Peaks().data());
  }
}

// The traces are read from 256 bytes into arrays of their own: the copy of an array into one at
// the same offset within a page would alias in the caches' 4 KB sets and time the copy more than
// the transforms.
void BM_FourRealFFTs(benchmark::State& state) {
  constexpr size_t kCopyShift = 64;
  const Record record;
  std::vector<std::vector<float>> shifted;
  for (const tembrix::TSingleDynArray* trace : {&record.x, &record.y, &record.z, &record.x}) {
    shifted.emplace_back(kCopyShift + trace->size());
    std::copy(trace->begin(), trace->end(), shifted.back().begin() + kCopyShift);
  }
  std::vector<float> data(kPaddedLength + 1);
  for (auto _ : state) {
    for (const std::vector<float>& trace : shifted) {
      std::copy(trace.begin() + kCopyShift, trace.end(), data.begin());
      tembrix::RealFFT(data, kPaddedLength, 1);
    }
    benchmark::DoNotOptimize(data.data());
  }
}

// A whole sweep, the forward transforms included.
void BM_EigenSweep(benchmark::State& state) {
  const Record record;
  const tembrix::EigenTransferTable table = ResonanceTable();
  const int64_t steps = state.range(0);
  for (auto _ : state) {
    tembrix::EigenResponse response({&record.x, &record.y, &record.z, nullptr}, kPaddedLength, kDf);
    for (int64_t m = 1; m <= steps; ++m) response.Step(table, 10.0 + m);
    benchmark::DoNotOptimize(response.Best(0).peak);
  }
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

BENCHMARK(BM_EigenStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourRealFFTs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSweep)->Arg(1)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
