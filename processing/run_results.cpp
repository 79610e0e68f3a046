#include "processing/run_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "processing/component_traces.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

constexpr int kTraceCount = kVectorSumResult;

// What a trace's results were computed from: an array is the run's only while it is the same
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
         x.accelerationHighCorner == y.accelerationHighCorner && x.taperWidth == y.taperWidth &&
         a.rows == b.rows;
}

bool SameSource(const ResultsSource& a, const ResultsSource& b) {
  return a.samples == b.samples && a.size == b.size && a.first == b.first && a.last == b.last &&
         SameOptions(a.options, b.options) && a.timeScale == b.timeScale &&
         a.interval == b.interval && a.delay == b.delay;
}

struct TraceEntry {
  ResultsSource source;
  TraceResults results;
};

// What a spectrum's results were computed from: the same array over the same window, at the same
// spacing, for the same art.
struct SpectrumSource {
  const float* values = nullptr;
  size_t size = 0;
  int32_t firstBin = 0;
  int32_t binCount = 0;
  float frequencyIncrement = 0.0f;
  FrequencySpectrumArt art = FrequencySpectrumArt::kAmplitude;

  bool operator==(const SpectrumSource&) const = default;
};

struct SpectrumEntry {
  SpectrumSource source;
  SpectrumResults results;
};

struct RunResults {
  bool current = false;
  std::array<std::optional<TraceEntry>, kTraceCount + 1> traces;
  std::optional<std::array<double, 10>> bandMaxima;
  std::vector<SpectrumEntry> spectra;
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

SpectrumSource SourceOf(const TSingleDynArray& spectrum, FrequencySpectrumArt art) {
  return {spectrum.data(),  spectrum.size(),    SpectrumFirstBin,
          SpectrumBinCount, FrequencyIncrement, art};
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

TraceResults ComputeTraceResults(ResultIndex index, const TSingleDynArray& samples, int first,
                                 int last, const TraceResultsOptions& options) {
  TraceResults results;
  last = HeldCount(samples, last);
  if (first < 1 || last < first) return results;
  results.peak = FindRangePeak(samples, first, last);
  if (!options.waveData) {
    results.peakTime = ValueAt(SampleTimes, first - 1 + results.peak.position);
    if (options.rows) results.rows = GroupPeakRows(samples, first, last - first + 1, *options.rows);
    return results;
  }
  results.peakTime = WavePeakTime(first, results.peak.position);
  if (index != kVectorSumResult) {
    results.wave = WaveAroundPeak(samples, first, last, results.peak.position, options.wave);
  }
  return results;
}

void ComputeRunResults(const TraceResultsOptions& options) {
  RunResults& run = Run();
  run.traces = {};
  run.bandMaxima.reset();
  const std::array<const MeasureSingle*, kTraceCount + 1> traces = {
      nullptr, &XTrace, &YTrace, &ZTrace, &AuxTrace, &VectorSumTrace};
  for (int index = kXResult; index <= kTraceCount; ++index) {
    const TSingleDynArray& samples = traces[index]->TraceDataSingle;
    const ResultsSource source = SourceOf(samples, options);
    run.traces[index] =
        TraceEntry{source, ComputeTraceResults(static_cast<ResultIndex>(index), samples,
                                               source.first, source.last, options)};
  }
  run.current = true;
}

void ComputeRunSpectrumResults(const SpectrumRange& range, FrequencySpectrumArt art) {
  SetShownSpectrumWindow(range);
  std::vector<SpectrumEntry>& spectra = Run().spectra;
  spectra.clear();
  for (const TSingleDynArray* spectrum :
       {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues, &AuxFrequencyValues}) {
    spectra.push_back({SourceOf(*spectrum, art), ComputeSpectrumResults(*spectrum, art)});
  }
}

void ClearRunResults() { Run() = RunResults{}; }

TraceResults RunTraceResults(ResultIndex index, const TSingleDynArray& samples,
                             const TraceResultsOptions& options) {
  const ResultsSource source = SourceOf(samples, options);
  if (index >= kXResult && index <= kTraceCount) {
    const std::optional<TraceEntry>& entry = Run().traces[index];
    if (entry && SameSource(entry->source, source)) return entry->results;
  }
  return ComputeTraceResults(index, samples, source.first, source.last, options);
}

SpectrumResults RunSpectrumResults(const TSingleDynArray& spectrum, FrequencySpectrumArt art) {
  const SpectrumSource source = SourceOf(spectrum, art);
  for (const SpectrumEntry& entry : Run().spectra) {
    if (entry.source == source) return entry.results;
  }
  return ComputeSpectrumResults(spectrum, art);
}

void RecordTraceResults(ResultIndex index, const TraceResults& results,
                        const TSingleDynArray& spectrum, bool waveData) {
  if (index < kXResult || index > kTraceCount) return;
  PeakValues[index] = std::fabs(results.peak.value);
  PeakTimes[index] = results.peakTime;
  if (index == kVectorSumResult) return;
  if (!waveData) {
    // Peak data carry the frequency of each row's peak in the spectrum array.
    DominantFrequencies[index] =
        ValueAt(spectrum, int64_t{FirstSelectedSample} - 1 + results.peak.position);
  }
  ZeroCrossingFrequencies[index] = results.wave.zeroCrossingFrequency;
  MaxDisplacements[index] = results.wave.displacement;
  MaxAccelerations[index] = results.wave.acceleration;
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
