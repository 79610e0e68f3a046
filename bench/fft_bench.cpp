// The real FFT against FFTW's single-precision real-to-complex transform of the same length, in
// the same run, planned both ways: ESTIMATE (no trial runs) and MEASURE (the fastest of timed
// trial runs, which is what a program that plans once and transforms often would use).
// Target: RealFFT takes at most 1.5 times as long as FFTW planned with MEASURE at 2^10 to 2^22,
// read from BM_RealFFTAgainstFftwMeasure, which times both in turn in the same iterations in the
// thread's processor time (the counter "xFftwMeasure"), so that a machine busy with other work
// slows both alike.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/stopwatch.h"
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
// is part of the time (a few percent of it) and only counts against the system's own FFT. Both
// arrays come from the allocator at the same offset within a page, where the copy's reads and
// writes would alias in the caches' 4 KB sets and cost more than the transform; the input is read
// from kCopyShift floats further on.
constexpr size_t kCopyShift = 64;  // 256 bytes

void BM_RealFFT(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<float> signal = Signal(n);
  std::vector<float> input(kCopyShift + signal.size());
  std::copy(signal.begin(), signal.end(), input.begin() + kCopyShift);
  std::vector<float> data(static_cast<size_t>(n) + 1);
  tembrix::RealFFT(data, n, 1);  // first use makes the twiddle tables, as FFTW's plan does
  for (auto _ : state) {
    std::copy(input.begin() + kCopyShift, input.end(), data.begin() + 1);
    tembrix::RealFFT(data, n, 1);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
}

// MEASURE overwrites the arrays while it plans, so the input is copied in after planning.
void RunFftw(benchmark::State& state, unsigned planning) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<float> input = Signal(n);
  float* in = fftwf_alloc_real(static_cast<size_t>(n));
  fftwf_complex* out = fftwf_alloc_complex(static_cast<size_t>(n) / 2 + 1);
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, planning);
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

void BM_FFTW_r2c(benchmark::State& state) { RunFftw(state, FFTW_ESTIMATE); }
void BM_FFTW_r2c_Measure(benchmark::State& state) { RunFftw(state, FFTW_MEASURE); }

// Each iteration times a batch of RealFFT (with its copy, as BM_RealFFT) and then a batch of FFTW
// planned with MEASURE on the same signal. A batch holds about 2^17 samples of transforms, so that
// reading the clock costs nothing at the short lengths.
void BM_RealFFTAgainstFftwMeasure(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int batch = std::max(1, (1 << 17) / n);
  const std::vector<float> signal = Signal(n);
  std::vector<float> input(kCopyShift + signal.size());
  std::copy(signal.begin(), signal.end(), input.begin() + kCopyShift);
  std::vector<float> data(static_cast<size_t>(n) + 1);
  tembrix::RealFFT(data, n, 1);
  float* in = fftwf_alloc_real(static_cast<size_t>(n));
  fftwf_complex* out = fftwf_alloc_complex(static_cast<size_t>(n) / 2 + 1);
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_MEASURE);
  std::copy(signal.begin(), signal.end(), in);
  double ownSeconds = 0.0;
  double fftwSeconds = 0.0;
  for (auto _ : state) {
    const tembrix::ThreadTimeStopwatch ownTime;
    for (int b = 0; b < batch; ++b) {
      std::copy(input.begin() + kCopyShift, input.end(), data.begin() + 1);
      tembrix::RealFFT(data, n, 1);
      benchmark::DoNotOptimize(data.data());
      benchmark::ClobberMemory();
    }
    ownSeconds += ownTime.Seconds();
    const tembrix::ThreadTimeStopwatch fftwTime;
    for (int b = 0; b < batch; ++b) {
      fftwf_execute(plan);
      benchmark::DoNotOptimize(out);
      benchmark::ClobberMemory();
    }
    fftwSeconds += fftwTime.Seconds();
  }
  const double transforms = static_cast<double>(state.iterations()) * batch;
  state.counters["RealFFT_us"] = 1e6 * ownSeconds / transforms;
  state.counters["FFTW_us"] = 1e6 * fftwSeconds / transforms;
  state.counters["xFftwMeasure"] = ownSeconds / fftwSeconds;
  fftwf_destroy_plan(plan);
  fftwf_free(out);
  fftwf_free(in);
}

BENCHMARK(BM_RealFFT)->RangeMultiplier(2)->Range(1 << 10, 1 << 22);
BENCHMARK(BM_FFTW_r2c)->RangeMultiplier(2)->Range(1 << 10, 1 << 22);
BENCHMARK(BM_FFTW_r2c_Measure)->RangeMultiplier(2)->Range(1 << 10, 1 << 22);
BENCHMARK(BM_RealFFTAgainstFftwMeasure)->RangeMultiplier(2)->Range(1 << 10, 1 << 22);

}  // namespace
