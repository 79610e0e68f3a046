// The frequency-domain band pass as the pipeline runs it on a record of 1 ms samples: cosine
// edges a tenth of the band wide around a 1 to 100 Hz pass band.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "data/fft_filter.h"

namespace {

void BM_FFTFilter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> in(static_cast<size_t>(n) + 1), out(in.size());
  for (int i = 1; i <= n; ++i) {
    in[i] = static_cast<float>(std::sin(0.013 * i) + 0.5 * std::cos(0.71 * i));
  }
  for (auto _ : state) {
    tembrix::FFTFilter(in, out, n, 1000.0f, -8.9f, 1.0f, 100.0f, 109.9f, false,
                       tembrix::kCosineBandPass, 3);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_FFTFilter)->Arg(1 << 16)->Arg(1 << 20);

}  // namespace
