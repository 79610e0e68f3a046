// The real FFT against FFTW's single-precision real-to-complex transform of the same length, in
// the same run. Target: RealFFT takes at most three times as long as FFTW at 2^16 and 2^20.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/fft.h"

namespace {

// A few tones plus a ramp: nothing that a transform could take a shortcut on.
std::vector<float> Signal(int n) {
  std::vector<float> samples(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    samples[i] = static_cast<float>(std::sin(0.013 * i) + 0.5 * std::cos(0.71 * i) + 1e-4 * i);
  }
  return samples;
}

// The transform works in place, so every pass starts from a fresh copy of the input; the copy
// is part of the time (a few percent of it) and only counts against the system's own FFT.
void BM_RealFFT(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<float> input = Signal(n);
  std::vector<float> data(static_cast<size_t>(n) + 1);
  tembrix::RealFFT(data, n, 1);  // first use makes the twiddle tables, as FFTW's plan does
  for (auto _ : state) {
    std::copy(input.begin(), input.end(), data.begin() + 1);
    tembrix::RealFFT(data, n, 1);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
}

void BM_FFTW_r2c(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<float> input = Signal(n);
  float* in = fftwf_alloc_real(static_cast<size_t>(n));
  fftwf_complex* out = fftwf_alloc_complex(static_cast<size_t>(n) / 2 + 1);
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
  std::copy(input.begin(), input.end(), in);
  for (auto _ : state) {
    fftwf_execute(plan);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(plan);
  fftwf_free(out);
  fftwf_free(in);
}

BENCHMARK(BM_RealFFT)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(BM_FFTW_r2c)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);

}  // namespace
