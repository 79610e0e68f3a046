// One processing run of the main window's pipeline on a long three-component record, with the
// bench's steps and with every option on, and the KB and RMS evaluations alone at two record
// lengths. Targets: BM_Pipeline3x1M at most 40 and BM_PipelineEveryOption3x1M at most 50 times
// RealFFT of 2^20 samples, timed in the same iterations (the counter "xRealFFT") by the clock on
// the wall, as the pipeline runs components side by side where the machine has cores for them;
// BM_KB and BM_RMS at 2^20 at most 2.3 times their time at 2^19 (the running sums are linear in
// the record length).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/pipeline_record.h"
#include "bench/stopwatch.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/kb_rms.h"
#include "processing/result_values.h"

namespace {

using namespace tembrix;

// The yardstick of the pipeline: RealFFT of 2^20 samples with the copy of its input, as
// BM_RealFFT/1048576 times it, kept apart from the record's arrays.
class RealFFTYardstick {
 public:
  RealFFTYardstick() : input_(kLength), data_(kLength + 1) {
    for (int i = 0; i < kLength; ++i) input_[i] = static_cast<float>(std::sin(0.013 * i));
  }
  double Seconds() {
    const Stopwatch time;
    std::copy(input_.begin(), input_.end(), data_.begin() + 1);
    RealFFT(data_, kLength, 1);
    benchmark::DoNotOptimize(data_.data());
    return time.Seconds();
  }

 private:
  static constexpr int kLength = 1 << 20;
  std::vector<float> input_;
  std::vector<float> data_;
};

// The pipeline's run, each followed by the yardstick so that both see the same load of the
// machine (the counter "xRealFFT"); the copy that restores the record is not timed.
void RunPipeline(benchmark::State& state, bool everyResult) {
  const PipelineRecord record;
  RealFFTYardstick yardstick;
  double pipelineSeconds = 0.0;
  double fftSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();  // every run starts from the data as read
    record.Restore();
    state.ResumeTiming();
    const Stopwatch pipelineTime;
    PipelineRecord::Run(everyResult);
    pipelineSeconds += pipelineTime.Seconds();
    // A few transforms, as one alone is short against the pipeline's swings on a busy machine.
    for (int i = 0; i < 4; ++i) fftSeconds += yardstick.Seconds() / 4;
  }
  state.counters["xRealFFT"] = pipelineSeconds / fftSeconds;
}

void BM_Pipeline3x1M(benchmark::State& state) { RunPipeline(state, false); }
void BM_PipelineEveryOption3x1M(benchmark::State& state) { RunPipeline(state, true); }

// Both KB filters and "tot.time", as the display dialog starts.
void BM_KB(benchmark::State& state) {
  LoadPipelineRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ComputeCurrentKBValues(KBOptions{});
    benchmark::DoNotOptimize(KBFMaxima);
  }
}

void BM_RMS(benchmark::State& state) {
  LoadPipelineRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ComputeRunningRMS(RMSTimeRange::kSlow1s);
    benchmark::DoNotOptimize(RMSMaxima);
  }
}

// The processor time on every core (the column "CPU") is the yardstick of the report's cost.
BENCHMARK(BM_Pipeline3x1M)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PipelineEveryOption3x1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB)->Arg(1 << 19)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RMS)->Arg(1 << 19)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
