#include "processing/processing_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/array_memory.h"
#include "data/fft.h"
#include "data/fft_filter.h"
#include "processing/component_traces.h"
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

// Samples 1..N of `trace` := those of `filtered`; the zero tail past N stays as it was.
void StoreFirstSamples(const TSingleDynArray& filtered, TSingleDynArray& trace) {
  const int count =
      std::min(HeldCount(trace, NumberOfSamples), HeldCount(filtered, NumberOfSamples));
  std::copy_n(filtered.begin() + 1, count, trace.begin() + 1);
}

// Weights the transform of X, Y and Z over PaddedLength values by one table and keeps samples
// 1..N of the result.
void FilterComponents(const std::vector<float>& weights) {
  TSingleDynArray& work = StepScratch().work;
  for (MeasureSingle* trace : ComponentTraces()) {
    if (trace == nullptr) continue;
    CopyPadded(trace->TraceDataSingle, PaddedLength, work);
    FFTApplyWeights(work, work, PaddedLength, weights);
    StoreFirstSamples(work, trace->TraceDataSingle);
  }
}

float LargestMagnitude(const TSingleDynArray& values, int count) {
  float largest = 0.0f;
  for (int i = 1; i <= HeldCount(values, count); ++i) {
    largest = std::max(largest, std::fabs(values[i]));
  }
  return largest;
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
    for (int i = 1; i <= HeldCount(samples, NumberOfSamples); ++i) {
      samples[i] = static_cast<float>(samples[i] * factor);
    }
  }
  if (kind == DataKind::kPeak) PeakCalibrationChanged = false;
}

void RemoveOffset() {
  if (NumberOfSamples <= 0) return;
  for (MeasureSingle* trace : ComponentTraces()) {
    if (trace == nullptr) continue;
    TSingleDynArray& samples = trace->TraceDataSingle;
    const int count = HeldCount(samples, NumberOfSamples);
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) sum += samples[i];
    const double mean = sum / NumberOfSamples;
    for (int i = 1; i <= count; ++i) {
      if (samples[i] != 0.0f) samples[i] = static_cast<float>(samples[i] - mean);
    }
  }
}

void ApplyNotchFilter(bool harmonics) {
  // Multiples of 50 Hz up to the Nyquist frequency; the first is the plain notch itself.
  const int64_t multiples =
      harmonics ? Round(PaddedLength * 0.5 * FrequencyIncrement / kMainsFrequency) : 0;
  FilterComponents(NotchWeights(PaddedLength, FilterTimeScale(), multiples));
}

void ConvertDimension(int mode, int taperWidth) {
  const int padded = PaddedLength;
  TSingleDynArray& work = StepScratch().work;
  for (MeasureSingle* trace : ComponentTraces()) {
    if (trace == nullptr) continue;
    CopyPadded(trace->TraceDataSingle, padded, work);
    FFTIntegrateDifferentiate(work, padded, mode, FrequencyIncrement, true, NumberOfSamples,
                              taperWidth);
    // The transform leaves values past the record in the padding; the record ends at N, and
    // every later step relies on the zero tail.
    StoreFirstSamples(work, trace->TraceDataSingle);
  }
}

void ConvertBetweenDimensions(int recorded, int working, int taperWidth) {
  const int steps = working - recorded;
  const int mode = steps > 0 ? kDifferentiate : kIntegrate;
  for (int step = 0; step < std::abs(steps); ++step) ConvertDimension(mode, taperWidth);
}

void ApplyBandpass(float low, float high, BandpassTaper taper) {
  const float flank = (high - low) * 0.1f;
  std::vector<float>& weights = StepScratch().weights;
  FFTFilterWeights(weights, PaddedLength, FilterTimeScale(), low - flank, low, high, high + flank,
                   false, 2 * static_cast<int>(taper), kBandpassOrder);
  FilterComponents(weights);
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
  const int count = std::max(NumberOfSelectedSamples, 0);
  const int padded = NextPowerOfTwo(count);
  if (padded == 0) return;
  PaddedLength = padded;
  NumberOfSpectrumValues = padded / 2;
  spectrum.assign(static_cast<size_t>(padded) + 1, 0.0f);

  TSingleDynArray& work = StepScratch().work;
  work.assign(static_cast<size_t>(padded) + 1, 0.0f);
  const int64_t first = std::max(FirstSelectedSample, 1);
  const int64_t held = std::clamp<int64_t>(static_cast<int64_t>(source.size()) - first, 0, count);
  std::copy_n(source.begin() + first, held, work.begin() + 1);
  const bool silent = std::all_of(work.begin() + 1, work.end(), [](float v) { return v == 0.0f; });
  if (silent) return;

  AmplitudeSpectrum(work, spectrum, padded, TimeIncrement, FrequencyIncrement, options.cosineTaper);
  if (options.art == FrequencySpectrumArt::kPower) {
    for (int k = 1; k <= NumberOfSpectrumValues; ++k) spectrum[k] *= spectrum[k];
  }
}

void ComputeAllSpectra(const SpectrumOptions& options) {
  ComputeSpectrum(XTrace.TraceDataSingle, XFrequencyValues, options);
  ComputeSpectrum(YTrace.TraceDataSingle, YFrequencyValues, options);
  ComputeSpectrum(ZTrace.TraceDataSingle, ZFrequencyValues, options);
  if (NumberOfChannels == 4 || NumberOfChannels == 8) {
    ComputeSpectrum(AuxTrace.TraceDataSingle, AuxFrequencyValues, options);
  }
}

void ComputeScaleMaxima(FrequencySpectrumArt art) {
  const std::array<const TSingleDynArray*, 3> spectra = {&XFrequencyValues, &YFrequencyValues,
                                                         &ZFrequencyValues};
  TimeSeriesMaximum = 0.0;
  for (MeasureSingle* trace : ComponentTraces()) {
    if (trace == nullptr) continue;
    TimeSeriesMaximum = std::max<double>(TimeSeriesMaximum,
                                         LargestMagnitude(trace->TraceDataSingle, NumberOfSamples));
  }
  SpectrumMaximum = 0.0;
  if (IsThirdOctaveArt(art) || IsOctaveArt(art)) {
    for (const TSingleDynArray* spectrum : spectra) {
      const BandSpectrum bands = *RunSpectrumResults(*spectrum, art).bands;
      SpectrumMaximum = std::max(SpectrumMaximum, bands.values[bands.largestBand]);
    }
    return;
  }
  for (const TSingleDynArray* spectrum : spectra) {
    SpectrumMaximum =
        std::max<double>(SpectrumMaximum, LargestMagnitude(*spectrum, NumberOfSpectrumValues));
  }
}

}  // namespace tembrix
