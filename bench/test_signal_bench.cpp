// Generating the longest test signal the generator accepts. Target: 100 million samples per
// second or more (items_per_second).
#include <benchmark/benchmark.h>

#include <vector>

#include "processing/test_signal.h"

namespace {

using namespace tembrix;

void BM_TestSignal10M(benchmark::State& state) {
  TestSignalParameters parameters;
  // Argument 0 selects the cosine and any other value the sweep, so the "sweep:0" run times the
  // cosine.
  parameters.Form = state.range(0) == 0 ? TestSignalForm::kCosine : TestSignalForm::kSweep;
  parameters.Duration = 9999.999;
  parameters.Damping = 20;
  const int32_t count =
      TestSignalSampleCount(parameters.Duration, parameters.TimeIncrement).value();
  // One element more than `count`, allocated once outside the loop so that each iteration times
  // only the generation.
  std::vector<float> samples(static_cast<size_t>(count) + 1, 0.0f);
  for (auto _ : state) {
    GenerateTestSamples(parameters, count, samples);
    benchmark::DoNotOptimize(samples.data());
    benchmark::ClobberMemory();
  }
  // Counting `count` samples per iteration makes items_per_second the samples-per-second rate.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TestSignal10M)->Arg(0)->Arg(1)->ArgNames({"sweep"})->Unit(benchmark::kMillisecond);

}  // namespace
