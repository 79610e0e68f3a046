#include "processing/processing_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/array_memory.h"
#include "data/components.h"
#include "data/fft.h"
#include "data/fft_filter.h"
#include "data/magnitude_peak.h"
#include "processing/cached_weights.h"
#include "processing/component_lanes.h"
#include "processing/component_traces.h"
#include "processing/component_transforms.h"
#include "processing/notch_weights.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kBandpassOrder = 3;
// The sample whose interval holds `seconds` on the record's time axis, 1-based; far outside the
// record it stays just outside it, so that the clamps that follow decide.
int64_t SampleAtTime(double seconds, int count) {
  const double intervals = (seconds - double{TimeDelay}) * 1000.0 / double{TimeIncrement};
  return std::clamp<int64_t>(Trunc(intervals), -1, count) + 1;
}

// Peak-data rows: the first at or after `start` (count + 1 when none is) and the last at or before
// `end` (0 when none is).
int64_t FirstRowFrom(TDateTime start, int count) {
  const int held =
      static_cast<int>(std::min<int64_t>(count, static_cast<int64_t>(SampleTimes.size()) - 1));
  for (int i = 1; i <= held; ++i) {
    if (SampleTimes[i] >= start) return i;
  }
  return int64_t{count} + 1;
}

int64_t LastRowUntil(TDateTime end, int count) {
  const int held =
      static_cast<int>(std::min<int64_t>(count, static_cast<int64_t>(SampleTimes.size()) - 1));
  for (int i = held; i >= 1; --i) {
    if (SampleTimes[i] <= end) return i;
  }
  return 0;
}

void SetSelectedRange(int64_t first, int64_t last) {
  FirstSelectedSample = static_cast<int32_t>(first);
  LastSelectedSample = static_cast<int32_t>(last);
  NumberOfSelectedSamples = static_cast<int32_t>(last - first + 1);
}

// Where a transform pair over a trace stores its result: samples 1..N of the trace. The transform
// leaves values past the record in the padding; the record ends at N, and every later step
// relies on the zero tail, which stays as it was.
SampleTarget RecordSamples(TSingleDynArray& trace) {
  return {&trace, HeldCount(trace, NumberOfSamples)};
}

// Weights the transform of X, Y and Z over PaddedLength values by one table and keeps samples
// 1..N of the result.
void FilterComponents(const std::vector<float>& weights) {
  const int padded = PaddedLength;
  const auto traces = ComponentTraces();
  const auto work = LaneWorkArrays(padded);
  ForEachComponent(padded, kLaneCount, [&](int component, int lane) {
    TSingleDynArray& samples = traces[component]->TraceDataSingle;
    FFTApplyWeights(PaddedSamples(samples, padded, *work[lane]), *work[lane], padded, weights,
                    RecordSamples(samples));
  });
}

// `selected` (from element `first` of `source`) stretched to `padded` values when the trace goes
// on with zeros that far, as it does behind the record's last sample: the transform then reads the
// padded stretch where it lies instead of a copy. It reads the trace's tail, which on some systems
// holds memory from the first read on, as if written: a long record's tails are half its arrays.
std::span<const float> WithZeroTail(const TSingleDynArray& source, int64_t first,
                                    std::span<const float> selected, int padded) {
  const size_t start = static_cast<size_t>(first);
  const size_t end = start + static_cast<size_t>(padded);
  if (end > source.size()) return selected;
  const auto tail = source.begin() + static_cast<ptrdiff_t>(start + selected.size());
  const bool zeros = std::all_of(tail, source.begin() + static_cast<ptrdiff_t>(end),
                                 [](float v) { return v == 0.0f; });
  return zeros ? std::span(source).subspan(start, static_cast<size_t>(padded)) : selected;
}

// The transform length of the spectra of the selected range, which PaddedLength and
// NumberOfSpectrumValues then tell; 0 when the range has none, and they stay as they were.
int SetSpectrumLength() {
  const int padded = NextPowerOfTwo(std::max(NumberOfSelectedSamples, 0));
  if (padded == 0) return 0;
  PaddedLength = padded;
  NumberOfSpectrumValues = padded / 2;
  return padded;
}

// The spectrum of the selected range of `source` over `padded` values into `spectrum`, which holds
// elements 0..padded; it takes `component`'s transform from `transforms` where that transforms the
// same samples untapered. Returns the frequency increment, none when the range holds only zeros.
std::optional<float> ComputeSpectrumOf(const TSingleDynArray& source, TSingleDynArray& spectrum,
                                       int padded, const SpectrumOptions& options,
                                       const ComponentTransforms* transforms, int component) {
  const int count = std::max(NumberOfSelectedSamples, 0);
  const int64_t first = std::max(FirstSelectedSample, 1);
  const int64_t held = std::clamp<int64_t>(static_cast<int64_t>(source.size()) - first, 0, count);
  const std::span<const float> selected =
      held > 0 ? std::span(source).subspan(static_cast<size_t>(first), static_cast<size_t>(held))
               : std::span<const float>{};
  if (std::all_of(selected.begin(), selected.end(), [](float v) { return v == 0.0f; })) {
    std::fill(spectrum.begin(), spectrum.end(), 0.0f);
    return std::nullopt;
  }
  // The transform overwrites elements 1..padded; only the first needs its zero.
  spectrum[0] = 0.0f;
  // Where the run's transforms were made, they have read the tail already.
  const std::span<const float> samples =
      transforms ? WithZeroTail(source, first, selected, padded) : selected;
  // A stretch of the padded length from sample 1 is source[1..padded] itself: what the component's
  // transform read.
  const bool wholeStretch = first == 1 && samples.size() == static_cast<size_t>(padded);
  const TSingleDynArray* const transform = transforms && wholeStretch && !options.cosineTaper
                                               ? transforms->Over(component, padded)
                                               : nullptr;
  float df = 0.0f;
  if (transform) {
    AmplitudeSpectrumOfTransform(*transform, spectrum, padded, TimeIncrement, df);
  } else {
    AmplitudeSpectrum(samples, spectrum, padded, TimeIncrement, df, options.cosineTaper);
  }
  if (options.art == FrequencySpectrumArt::kPower) {
    for (int k = 1; k <= padded / 2; ++k) spectrum[k] *= spectrum[k];
  }
  return df;
}

// Sizes the spectra for their transform length before they are computed: what computes them
// allocates nothing.
void SizeSpectra(std::span<TSingleDynArray* const> spectra, int padded) {
  for (TSingleDynArray* spectrum : spectra) spectrum->resize(static_cast<size_t>(padded) + 1);
}

}  // namespace

void ComputeDataRange(DataKind kind, bool partRange) {
  const int count = std::max(NumberOfSamples, 0);
  PaddedLength = NextPowerOfTwo(count);
  const double duration = static_cast<double>(PaddedLength) * TimeIncrement;
  FrequencyIncrement = duration > 0 ? static_cast<float>(1000.0 / duration) : 0.0f;
  if (count == 0) {
    SetSelectedRange(1, 0);
    return;
  }
  int64_t first = 1;
  int64_t last = count;
  if (partRange) {
    if (kind == DataKind::kPeak) {
      first = FirstRowFrom(PeakDataRangeStart, count);
      last = LastRowUntil(PeakDataRangeEnd, count);
    } else {
      first = SampleAtTime(DataRangeStart, count);
      last = SampleAtTime(DataRangeEnd, count);
    }
    first = std::clamp<int64_t>(first, 1, count);
    last = std::clamp<int64_t>(last, first, count);
  }
  SetSelectedRange(first, last);
}

CalibrationFactors CalibrationFactorsFromTexts(std::string_view x, std::string_view y,
                                               std::string_view z) {
  CalibrationFactors factors;
  const std::array<std::string_view, 4> texts = {std::string_view{}, x, y, z};
  for (int component = 1; component <= kComponentCount; ++component) {
    if (!texts[component].empty()) factors[component] = StrToFloat(texts[component]);
  }
  return factors;
}

void ScaleByCalibrationFactors(DataKind kind, const CalibrationFactors& factors) {
  const auto traces = ComponentTraces();
  for (int component = 1; component <= kComponentCount; ++component) {
    if (!factors[component]) continue;
    TSingleDynArray& samples = traces[component]->TraceDataSingle;
    const double factor = *factors[component];
    float* const values = samples.data();
    const int count = HeldCount(samples, NumberOfSamples);
    for (int i = 1; i <= count; ++i) values[i] = static_cast<float>(values[i] * factor);
  }
  if (kind == DataKind::kPeak) PeakCalibrationChanged = false;
}

void RemoveOffset() {
  if (NumberOfSamples <= 0) return;
  const auto traces = ComponentTraces();
  // Each sum waits on the one before it: the three components' sums are carried side by side,
  // where the processor overlaps them; a component shorter than the others is summed alone.
  std::array<double, kComponentCount + 1> sums{};
  std::array<int, kComponentCount + 1> held{};
  for (int component = 1; component <= kComponentCount; ++component) {
    held[component] = HeldCount(traces[component]->TraceDataSingle, NumberOfSamples);
  }
  const int common = std::min({held[1], held[2], held[3]});
  const float* x = traces[1]->TraceDataSingle.data();
  const float* y = traces[2]->TraceDataSingle.data();
  const float* z = traces[3]->TraceDataSingle.data();
  for (int i = 1; i <= common; ++i) {
    sums[1] += x[i];
    sums[2] += y[i];
    sums[3] += z[i];
  }
  for (int component = 1; component <= kComponentCount; ++component) {
    TSingleDynArray& samples = traces[component]->TraceDataSingle;
    for (int i = common + 1; i <= held[component]; ++i) sums[component] += samples[i];
    const double mean = sums[component] / NumberOfSamples;
    // Every sample is written, a zero as it was, so that the loop runs without a branch.
    float* const values = samples.data();
    for (int i = 1; i <= held[component]; ++i) {
      values[i] = values[i] != 0.0f ? static_cast<float>(values[i] - mean) : values[i];
    }
  }
}

void ApplyNotchFilter(bool harmonics) {
  // Multiples of 50 Hz up to the Nyquist frequency; the first is the plain notch itself.
  const int64_t multiples =
      harmonics ? Round(PaddedLength * 0.5 * FrequencyIncrement / kMainsFrequency) : 0;
  struct NotchKey {
    int padded;
    float timeScale;
    int64_t multiples;
    bool operator==(const NotchKey&) const = default;
  };
  thread_local CachedWeights<NotchKey, 1> cache;
  const NotchKey key{PaddedLength, FilterTimeScale(), multiples};
  FilterComponents(cache.For(key, [&](auto& tables) {
    tables[0] = NotchWeights(key.padded, key.timeScale, key.multiples);
  })[0]);
}

void ConvertDimension(int mode, int taperWidth) {
  const int padded = PaddedLength;
  const auto traces = ComponentTraces();
  const auto work = LaneWorkArrays(padded);
  ForEachComponent(padded, kLaneCount, [&](int component, int lane) {
    TSingleDynArray& samples = traces[component]->TraceDataSingle;
    CopyPadded(samples, padded, *work[lane]);
    FFTIntegrateDifferentiate(*work[lane], padded, mode, FrequencyIncrement, true, NumberOfSamples,
                              taperWidth, RecordSamples(samples));
  });
}

void ConvertBetweenDimensions(int recorded, int working, int taperWidth) {
  const int steps = working - recorded;
  const int mode = steps > 0 ? kDifferentiate : kIntegrate;
  for (int step = 0; step < std::abs(steps); ++step) ConvertDimension(mode, taperWidth);
}

void ApplyBandpass(float low, float high, BandpassTaper taper) {
  struct BandpassKey {
    int padded;
    float timeScale;
    float low;
    float high;
    BandpassTaper taper;
    bool operator==(const BandpassKey&) const = default;
  };
  thread_local CachedWeights<BandpassKey, 1> cache;
  const BandpassKey key{PaddedLength, FilterTimeScale(), low, high, taper};
  FilterComponents(cache.For(key, [&](auto& tables) {
    const float flank = (high - low) * 0.1f;
    FFTFilterWeights(tables[0], key.padded, key.timeScale, low - flank, low, high, high + flank,
                     false, 2 * static_cast<int>(taper), kBandpassOrder);
  })[0]);
}

void ComputeVectorSum() {
  const int count = std::max(NumberOfSamples, 0);
  const TSingleDynArray& x = XTrace.TraceDataSingle;
  const TSingleDynArray& y = YTrace.TraceDataSingle;
  const TSingleDynArray& z = ZTrace.TraceDataSingle;
  const int held = std::min({HeldCount(x, count), HeldCount(y, count), HeldCount(z, count)});
  // Like the traces' tails, the padded tail of the sum is zero without holding memory.
  TSingleDynArray& sum = VectorSumTrace.TraceDataSingle;
  ResizeWithZeroTail(sum, static_cast<size_t>(std::max(PaddedLength, count)) + 1,
                     static_cast<size_t>(held) + 1);
  sum[0] = 0.0f;
  for (int i = 1; i <= held; ++i) {
    const double horizontal = std::sqrt(double{x[i]} * x[i] + double{y[i]} * y[i]);
    sum[i] = static_cast<float>(std::sqrt(horizontal * horizontal + double{z[i]} * z[i]));
  }
}

void ComputeSpectrum(const TSingleDynArray& source, TSingleDynArray& spectrum,
                     const SpectrumOptions& options) {
  const int padded = SetSpectrumLength();
  if (padded == 0) return;
  SizeSpectra(std::array{&spectrum}, padded);
  const std::optional<float> df = ComputeSpectrumOf(source, spectrum, padded, options, nullptr, 0);
  if (df) FrequencyIncrement = *df;
}

void ComputeAllSpectra(const SpectrumOptions& options, const ComponentTransforms* transforms) {
  const int padded = SetSpectrumLength();
  if (padded == 0) return;
  const auto traces = ComponentTraces();
  const std::array<TSingleDynArray*, kComponentCount + 1> spectra = {
      nullptr, &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues};
  SizeSpectra(std::span(spectra).subspan(1), padded);
  // Every spectrum of the range has the same increment; the lanes give theirs back apart.
  std::array<std::optional<float>, kComponentCount + 1> increments;
  ForEachComponent(padded, kLaneCount, [&](int component, int) {
    increments[component] =
        ComputeSpectrumOf(traces[component]->TraceDataSingle, *spectra[component], padded, options,
                          transforms, component);
  });
  for (const std::optional<float>& df : increments) {
    if (df) FrequencyIncrement = *df;
  }
  if (HasAuxChannel(NumberOfChannels)) {
    ComputeSpectrum(AuxTrace.TraceDataSingle, AuxFrequencyValues, options);
  }
}

void ComputeScaleMaxima(FrequencySpectrumArt art, const RunResults& results) {
  TimeSeriesMaximum = 0.0;
  for (MeasureSingle* trace : ComponentTraces()) {
    if (trace == nullptr) continue;
    TimeSeriesMaximum = std::max<double>(TimeSeriesMaximum,
                                         LargestMagnitude(trace->TraceDataSingle, NumberOfSamples));
  }
  SpectrumMaximum = 0.0;
  if (IsThirdOctaveArt(art) || IsOctaveArt(art)) {
    const bool held = results.spectrumWindow && results.spectrumWindow->art == art;
    for (const Component component : kXYZComponents) {
      const std::optional<BandSpectrum> bands =
          held ? results.spectra[component].bands
               : ComputeSpectrumResults(SpectrumOf(component), art).bands;
      if (bands) SpectrumMaximum = std::max(SpectrumMaximum, bands->values[bands->largestBand]);
    }
    return;
  }
  for (const Component component : kXYZComponents) {
    SpectrumMaximum = std::max<double>(
        SpectrumMaximum, LargestMagnitude(SpectrumOf(component), NumberOfSpectrumValues));
  }
}

}  // namespace tembrix
