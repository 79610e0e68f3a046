#include "processing/run_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "processing/component_traces.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

constexpr int kVectorSumSlot = 5;
constexpr int kSlots = 5;

// What a slot's results were computed from: an array is the run's only while it is the same
// array over the same range, read with the same options and the same time axis.
struct ResultsSource {
  const float* samples = nullptr;
  size_t size = 0;
  int first = 0;
  int last = 0;
  TraceResultsOptions options;
  double timeScale = 0.0;
  float interval = 0.0f;
  double delay = 0.0;
};

bool SameOptions(const TraceResultsOptions& a, const TraceResultsOptions& b) {
  const PeakWaveOptions& x = a.wave;
  const PeakWaveOptions& y = b.wave;
  return a.waveData == b.waveData && x.velocityData == y.velocityData &&
         x.showDisplacement == y.showDisplacement && x.showAcceleration == y.showAcceleration &&
         x.displacementLowCorner == y.displacementLowCorner &&
         x.accelerationHighCorner == y.accelerationHighCorner && x.taperWidth == y.taperWidth;
}

bool SameSource(const ResultsSource& a, const ResultsSource& b) {
  return a.samples == b.samples && a.size == b.size && a.first == b.first && a.last == b.last &&
         SameOptions(a.options, b.options) && a.timeScale == b.timeScale &&
         a.interval == b.interval && a.delay == b.delay;
}

struct SlotEntry {
  ResultsSource source;
  TraceResults results;
};

struct RunResults {
  bool current = false;
  std::array<std::optional<SlotEntry>, kSlots + 1> slots;
  std::optional<std::array<double, 10>> bandMaxima;
};

RunResults& Run() {
  static RunResults run;
  return run;
}

ResultsSource SourceOf(const TSingleDynArray& samples, const TraceResultsOptions& options) {
  return {
      samples.data(), samples.size(),  FirstSelectedSample, HeldCount(samples, LastSelectedSample),
      options,        TimeScaleFactor, TimeIncrement,       TimeDelay};
}

// The wave around the peak of samples[first..last]; the computation reads its stretch from
// element 1, so a range further on is copied.
PeakWaveValues WaveAroundPeak(const TSingleDynArray& samples, int first, int last, int peakPosition,
                              const PeakWaveOptions& options) {
  const int count = last - first + 1;
  std::optional<PeakWaveValues> values;
  if (first == 1) {
    values = ComputePeakWaveValues(samples, peakPosition, count, TimeScaleFactor, TimeIncrement,
                                   options);
  } else {
    TSingleDynArray range(static_cast<size_t>(count) + 1, 0.0f);
    std::copy_n(samples.begin() + first, count, range.begin() + 1);
    values =
        ComputePeakWaveValues(range, peakPosition, count, TimeScaleFactor, TimeIncrement, options);
  }
  return values.value_or(PeakWaveValues{});
}

template <typename Value>
double ValueAt(const std::vector<Value>& values, int64_t index) {
  return index >= 1 && index < static_cast<int64_t>(values.size()) ? values[index] : 0.0;
}

}  // namespace

TraceResults ComputeTraceResults(int slot, const TSingleDynArray& samples, int first, int last,
                                 const TraceResultsOptions& options) {
  TraceResults results;
  last = HeldCount(samples, last);
  if (first < 1 || last < first) return results;
  results.peak = FindRangePeak(samples, first, last);
  if (!options.waveData) {
    results.peakTime = ValueAt(SampleTimes, first - 1 + results.peak.position);
    return results;
  }
  results.peakTime = WavePeakTime(first, results.peak.position);
  if (slot != kVectorSumSlot) {
    results.wave = WaveAroundPeak(samples, first, last, results.peak.position, options.wave);
  }
  return results;
}

void ComputeRunResults(const TraceResultsOptions& options) {
  ClearRunResults();
  RunResults& run = Run();
  const std::array<const MeasureSingle*, kSlots + 1> traces = {nullptr, &XTrace,   &YTrace,
                                                               &ZTrace, &AuxTrace, &VectorSumTrace};
  for (int slot = 1; slot <= kSlots; ++slot) {
    const TSingleDynArray& samples = traces[slot]->TraceDataSingle;
    const ResultsSource source = SourceOf(samples, options);
    run.slots[slot] =
        SlotEntry{source, ComputeTraceResults(slot, samples, source.first, source.last, options)};
  }
  run.current = true;
}

void ClearRunResults() { Run() = RunResults{}; }

TraceResults SlotResults(int slot, const TSingleDynArray& samples,
                         const TraceResultsOptions& options) {
  const ResultsSource source = SourceOf(samples, options);
  if (slot >= 1 && slot <= kSlots) {
    const std::optional<SlotEntry>& entry = Run().slots[slot];
    if (entry && SameSource(entry->source, source)) return entry->results;
  }
  return ComputeTraceResults(slot, samples, source.first, source.last, options);
}

void RecordTraceResults(int slot, const TraceResults& results, const TSingleDynArray& spectrum,
                        bool waveData) {
  if (slot < 1 || slot > kSlots) return;
  PeakValues[slot] = std::fabs(results.peak.value);
  PeakTimes[slot] = results.peakTime;
  if (slot == kVectorSumSlot) return;
  if (!waveData) {
    // Peak data carry the frequency of each row's peak in the spectrum array.
    DominantFrequencies[slot] =
        ValueAt(spectrum, int64_t{FirstSelectedSample} - 1 + results.peak.position);
  }
  ZeroCrossingFrequencies[slot] = results.wave.zeroCrossingFrequency;
  MaxDisplacements[slot] = results.wave.displacement;
  MaxAccelerations[slot] = results.wave.acceleration;
}

void RecordBandMaxima() {
  RunResults& run = Run();
  if (run.bandMaxima) {
    BandMaxima = *run.bandMaxima;
    return;
  }
  ComputeBandMaxima();
  if (run.current) run.bandMaxima = BandMaxima;
}

}  // namespace tembrix
