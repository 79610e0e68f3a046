#include "processing/peak_wave_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "data/fft.h"
#include "data/fft_filter.h"
#include "processing/cached_weights.h"
#include "processing/component_lanes.h"
#include "processing/component_traces.h"
#include "processing/component_transforms.h"
#include "processing/result_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr double kMillimetresPerSecondSquaredPerG = 9810.0;
constexpr int kDinLineCount = 3;  // kDinLine1, kDinLine2, kDinLine3
constexpr int kDinOrder = 3;

// The nearest index from `from` in steps of `step` (within 1..count) whose sample's sign differs
// from `sign`; `from` itself when there is none.
int NearestSignChange(const TSingleDynArray& data, int from, int step, int count, int sign) {
  for (int i = from + step; i >= 1 && i <= count; i += step) {
    if (SignOf(data[i]) != sign) return i;
  }
  return from;
}

// What a derived trace's pass band depends on.
struct PassBandKey {
  int padded;
  float timeScale;
  float from;
  float to;
  bool operator==(const PassBandKey&) const = default;
};

}  // namespace

bool IsOctaveArt(FrequencySpectrumArt art) {
  return art == FrequencySpectrumArt::kOctaveMean || art == FrequencySpectrumArt::kOctaveRMS;
}

bool IsThirdOctaveArt(FrequencySpectrumArt art) {
  return art == FrequencySpectrumArt::kThirdOctaveMean ||
         art == FrequencySpectrumArt::kThirdOctaveRMS;
}

double ZeroCrossingFrequency(int waveSamples, double timeScale, float interval) {
  const double period = static_cast<double>(waveSamples) * interval;
  return period > 0 && timeScale != 0 ? 1.0 / timeScale / period : 0.0;
}

std::optional<PeakWaveValues> ComputePeakWaveValues(const TSingleDynArray& data, int peakIndex,
                                                    int count, double timeScale, float interval,
                                                    const PeakWaveOptions& options) {
  count = HeldCount(data, count);
  if (count <= 0 || peakIndex < 1 || peakIndex > count) return std::nullopt;
  const int padded = NextPowerOfTwo(count);
  if (padded == 0) return std::nullopt;

  const int sign = SignOf(data[peakIndex]);
  const int lower = NearestSignChange(data, peakIndex, -1, count, sign);
  const int nextHalfWave = NearestSignChange(data, peakIndex, 1, count, sign);
  const int upper = NearestSignChange(data, nextHalfWave, 1, count, SignOf(data[nextHalfWave]));

  PeakWaveValues values;
  values.zeroCrossingFrequency = ZeroCrossingFrequency(upper - lower - 1, timeScale, interval);

  // The frequency increment of this stretch's own transform, which is the spectrum's only when
  // the stretch is the selected range.
  const double duration = static_cast<double>(padded) * interval * timeScale;
  const float df = duration > 0 ? static_cast<float>(1.0 / duration) : 0.0f;
  const float nyquist = static_cast<float>(padded / 2 * double{df});
  const float filterTimeScale = static_cast<float>(interval / timeScale);
  if (!options.velocityData || !(options.showDisplacement || options.showAcceleration)) {
    return values;
  }
  // Both derived traces start from the same tapered stretch: it is transformed once.
  TSingleDynArray& transform = StepScratch().input;
  TSingleDynArray& work = StepScratch().work;
  transform.resize(static_cast<size_t>(padded) + 1);
  transform[0] = 0.0f;
  std::fill(std::copy_n(data.begin() + 1, count, transform.begin() + 1), transform.end(), 0.0f);
  FFTTaperedTransform(transform, padded, count, options.taperWidth);
  work.resize(static_cast<size_t>(padded) + 1);
  // Each derived trace passes a band with vertical flanks from its corner when it has one; the
  // tables are kept for the next component and the next run, as forming one costs a pass.
  thread_local CachedWeights<PassBandKey, 1> displacementBand;
  thread_local CachedWeights<PassBandKey, 1> accelerationBand;
  static const std::vector<float> kNoBand;
  const auto passBand = [&](CachedWeights<PassBandKey, 1>& cache, std::optional<float> corner,
                            float from, float to) -> const std::vector<float>& {
    if (!corner) return kNoBand;
    const PassBandKey key{padded, filterTimeScale, from, to};
    return cache.For(key, [&](auto& tables) {
      FFTFilterWeights(tables[0], padded, filterTimeScale, from, from, to, to, false,
                       kSquaredCosineBandPass, 0);
    })[0];
  };
  if (options.showDisplacement) {
    const std::optional<float> corner = options.displacementLowCorner;
    values.displacement =
        FFTDerivedPeakMagnitude(transform, work, padded, kIntegrate, df,
                                passBand(displacementBand, corner, corner.value_or(0.0f), nyquist));
  }
  if (options.showAcceleration) {
    const std::optional<float> corner = options.accelerationHighCorner;
    values.acceleration =
        FFTDerivedPeakMagnitude(transform, work, padded, kDifferentiate, df,
                                passBand(accelerationBand, corner, 0.0f, corner.value_or(0.0f))) /
        kMillimetresPerSecondSquaredPerG;
  }
  return values;
}

double ComputeOctaveBandValue(bool thirdOctave, int band, const TSingleDynArray& spectrum,
                              FrequencySpectrumArt art) {
  const bool rms =
      art == FrequencySpectrumArt::kOctaveRMS || art == FrequencySpectrumArt::kThirdOctaveRMS;
  const bool mean =
      art == FrequencySpectrumArt::kOctaveMean || art == FrequencySpectrumArt::kThirdOctaveMean;
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  const double df = FrequencyIncrement;
  if (!(rms || mean) || band < 1 || band > bands || !(df > 0)) return 0.0;

  const double centre = thirdOctave ? ThirdOctaveBandCentres[band] : OctaveBandCentres[band];
  const double ratio = thirdOctave ? RealPower(2.0, 1.0 / 6.0) : std::sqrt(2.0);
  const int64_t shownLast = int64_t{SpectrumFirstBin} + SpectrumBinCount - 1;
  const int64_t lo = std::max<int64_t>({Trunc(centre / ratio / df) + 1, SpectrumFirstBin, 1});
  const int64_t hi = std::min<int64_t>(
      {Trunc(ratio * centre / df) + 1, shownLast, static_cast<int64_t>(spectrum.size()) - 1});
  if (lo > hi) return 0.0;

  double sum = 0.0;
  for (int64_t k = lo; k <= hi; ++k) sum += rms ? double{spectrum[k]} * spectrum[k] : spectrum[k];
  return rms ? std::sqrt(sum) * df : sum * df;
}

BandSpectrum ComputeBandSpectrum(bool thirdOctave, const TSingleDynArray& spectrum,
                                 FrequencySpectrumArt art) {
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  BandSpectrum result;
  result.values.assign(static_cast<size_t>(bands) + 1, 0.0);
  double squares = 0.0;
  for (int band = 1; band <= bands; ++band) {
    const double value = ComputeOctaveBandValue(thirdOctave, band, spectrum, art);
    result.values[band] = value;
    if (value > result.values[result.largestBand]) result.largestBand = band;
    squares += value * value;
  }
  result.rss = std::sqrt(squares);
  return result;
}

std::array<double, 10> ComputeBandMaxima(const ComponentTransforms* transforms) {
  return ComputeRangeBandMaxima(1, PaddedLength, transforms);
}

std::array<double, 10> ComputeRangeBandMaxima(int first, int count,
                                              const ComponentTransforms* transforms) {
  std::array<double, 10> maxima{};
  if (first < 1 || count < 2) return maxima;
  const int padded = NextPowerOfTwo(count);
  // Each component is transformed forward once and weighted by each line on the way back.
  // The lines weight by the frequencies of the record's sample interval.
  struct WeightsKey {
    int padded;
    float timeScale;
    float timeIncrement;
    bool operator==(const WeightsKey&) const = default;
  };
  thread_local CachedWeights<WeightsKey, kDinLineCount> cache;
  const auto& weights = cache.For({padded, FilterTimeScale(), TimeIncrement}, [&](auto& tables) {
    for (int line = 0; line < kDinLineCount; ++line) {
      FFTFilterWeights(tables[line], padded, FilterTimeScale(), 0.0f, 0.0f, 0.0f, 0.0f, false,
                       kDinLine1 + line, kDinOrder);
    }
  });
  const auto traces = ComponentTraces();
  const auto work = LaneWorkArrays(padded);
  // A range from sample 1 to the record's end is the record's start itself: past its end the
  // samples are the zero tail. A part range is copied, so that nothing after it is weighted.
  const bool fromStart = first == 1 && int64_t{count} >= NumberOfSamples;
  // Without the run's transforms, each component's own takes the second lane's array, and the
  // components run one after the other.
  const bool taken = fromStart && transforms && transforms->Over(1, padded);
  ForEachComponent(padded, taken ? kLaneCount : 1, [&](int component, int lane) {
    const TSingleDynArray* transform = taken ? transforms->Over(component, padded) : work[1];
    const TSingleDynArray& samples = traces[component]->TraceDataSingle;
    if (fromStart && !taken) PaddedForwardTransform(samples, padded, *work[1]);
    if (!fromStart) {
      CopyPaddedRange(samples, first, count, padded, *work[1]);
      RealFFT(*work[1], padded, 1);
    }
    for (int line = 0; line < kDinLineCount; ++line) {
      maxima[(component - 1) * kDinLineCount + line + 1] = FFTDerivedPeakMagnitude(
          *transform, *work[lane], padded, kNoDerivation, 0.0f, weights[line]);
    }
  });
  return maxima;
}

}  // namespace tembrix
