#include "processing/kb_rms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

constexpr double kKBTimeConstant = 125.0;  // ms
constexpr float kHighCutRollOff = 1.2f;    // the high cut falls from its corner to 1.2 times it

// Calls visit(c, i, sum, terms) for each array c of `arrays` and i = 1..last, where sum = the
// sum over j = s..i of decay^(i - j) * arrays[c][j]^2, s = max(1, i - window), and
// terms = i - s + 1. A negative window reaches back to sample 1. The sum is carried from i - 1 to
// i; the term leaving a bounded window is subtracted, and every window + 1 steps the sum is
// formed afresh so that no cancellation error outlives one window. Each sum depends on the one
// before it, so one array's sums wait on each other; the arrays' sums are carried side by side,
// and so is the fresh sum of the next window, so that the processor overlaps them all. Arrays are
// read as far as they hold samples.
template <size_t Count, class Visit>
void ForEachDecayingSums(const std::array<const TSingleDynArray*, Count>& arrays, int last,
                         double decay, int64_t window, Visit visit) {
  const int held = HeldCount(*arrays[0], last);
  if constexpr (Count > 1) {
    const auto heldAlike = [&](const TSingleDynArray* a) { return HeldCount(*a, last) == held; };
    if (!std::all_of(arrays.begin(), arrays.end(), heldAlike)) {
      for (size_t c = 0; c < Count; ++c) {
        ForEachDecayingSums<1>(
            {arrays[c]}, last, decay, window,
            [&](size_t, int i, double sum, int64_t terms) { visit(c, i, sum, terms); });
      }
      return;
    }
  }
  last = held;
  const bool bounded = window >= 0 && window < last;
  const int64_t span = window + 1;
  const double leaving = bounded ? std::pow(decay, static_cast<double>(span)) : 0.0;
  std::array<const float*, Count> samples;
  for (size_t c = 0; c < Count; ++c) samples[c] = arrays[c]->data();
  std::array<double, Count> sums{};
  std::array<double, Count> freshSums{};
  // The next multiple of span past the first window, counted, as a division per sample would
  // cost more than the sum; its fresh sum gathers from the window's first sample on.
  int64_t nextFresh = 2 * span;
  int64_t freshFrom = nextFresh - window;
  for (int i = 1; i <= last; ++i) {
    const bool gathering = bounded && i >= freshFrom;
    const bool fresh = bounded && i == nextFresh;
    for (size_t c = 0; c < Count; ++c) {
      const float* x = samples[c];
      const double square = double{x[i]} * x[i];
      if (gathering) freshSums[c] = decay * freshSums[c] + square;
      if (fresh) {
        sums[c] = freshSums[c];
        freshSums[c] = 0.0;
      } else {
        sums[c] = decay * sums[c] + square;
        if (bounded && i > span) {
          const double old = x[i - span];
          sums[c] = std::max(sums[c] - leaving * old * old, 0.0);
        }
      }
    }
    if (fresh) {
      nextFresh += span;
      freshFrom = nextFresh - window;
    }
    for (size_t c = 0; c < Count; ++c)
      visit(c, i, sums[c], bounded ? std::min<int64_t>(i, span) : i);
  }
}

struct SelectedSpan {
  int first = 1;
  int last = 0;
};

// The selected range, kept inside the record.
SelectedSpan ClampedSelection(int first, int last, int numberOfSamples) {
  return {std::max(first, 1), std::min(last, numberOfSamples)};
}

SelectedSpan ClampedSelection() {
  return ClampedSelection(FirstSelectedSample, LastSelectedSample, NumberOfSamples);
}

// The decaying sums of KB_F at the sample interval dt (ms, above 0) and KB_F from a sum.
struct KBSums {
  double weight;
  double decay;
  int64_t window;
  float Value(double sum) const { return static_cast<float>(std::sqrt(weight * sum)); }
};
KBSums KBSumsOf(float dt, KBTimeRange range) {
  return {static_cast<float>(dt / kKBTimeConstant), std::exp(-dt / kKBTimeConstant),
          range == KBTimeRange::kTotalTime ? -1 : Round(kKBTimeConstant / dt)};
}

// The mean square of an RMS window and the RMS from it.
double MeanSquare(double sum, int64_t terms) { return sum / static_cast<double>(terms); }
float RMSValue(double meanSquare) { return static_cast<float>(std::sqrt(meanSquare)); }

// The KB frequency weighting over the transform length `padded`: the first-order high pass and
// the cosine high cut, each when asked for, multiplied into one table so that one transform pair
// per component applies both.
void KBWeights(int padded, const KBOptions& options, float timeScale, std::vector<float>& weights,
               std::vector<float>& filter) {
  weights.assign(static_cast<size_t>(padded / 2), 1.0f);
  const auto multiply = [&] {
    for (size_t m = 1; m < weights.size() && m < filter.size(); ++m) weights[m] *= filter[m];
  };
  if (options.highPass) {
    const float corner = options.highPassFrequency;
    FFTFilterWeights(filter, padded, timeScale, corner, corner, 0.0f, 0.0f, false,
                     kButterworthHighPass, 1);
    multiply();
  }
  if (options.highCut) {
    const float corner = options.highCutFrequency;
    FFTFilterWeights(filter, padded, timeScale, 0.0f, 0.0f, corner, kHighCutRollOff * corner, false,
                     kSquaredCosineBandPass, 0);
    multiply();
  }
}

// weighted := the component's velocity over the record's transform length, weighted for the KB
// evaluation; from `transform` when the run made it.
void WeighVelocity(const TSingleDynArray& samples, int padded, const KBOptions& options,
                   const std::vector<float>& weights, const TSingleDynArray* transform,
                   TSingleDynArray& weighted) {
  if (!options.highPass && !options.highCut) {
    CopyPadded(samples, padded, weighted);
  } else if (transform) {
    FFTDeriveFromTransform(*transform, weighted, padded, kNoDerivation, 0.0f, weights);
  } else {
    FFTApplyWeights(PaddedSamples(samples, padded, weighted), weighted, padded, weights);
  }
}

void ClearComponentValues(FourResultValues& maxima) {
  std::fill(maxima.begin() + 1, maxima.begin() + 1 + kComponentCount, 0.0);
}

}  // namespace

TSingleDynArray RunningKBValues(const TSingleDynArray& weighted, int last, float dt,
                                KBTimeRange range) {
  TSingleDynArray values(static_cast<size_t>(std::max(last, 0)) + 1, 0.0f);
  if (!(dt > 0)) return values;
  const KBSums kb = KBSumsOf(dt, range);
  ForEachDecayingSums<1>({&weighted}, last, kb.decay, kb.window,
                         [&](size_t, int i, double sum, int64_t) { values[i] = kb.Value(sum); });
  return values;
}

TSingleDynArray RunningRMSValues(const TSingleDynArray& samples, int last, int64_t window) {
  TSingleDynArray values(static_cast<size_t>(std::max(last, 0)) + 1, 0.0f);
  ForEachDecayingSums<1>({&samples}, last, 1.0, window,
                         [&](size_t, int i, double sum, int64_t terms) {
                           values[i] = RMSValue(MeanSquare(sum, terms));
                         });
  return values;
}

int64_t RMSWindowSamples(RMSTimeRange range, float dt) {
  // By item of RMSTimeRange; "total timerange" has no window.
  constexpr double kWindowMilliseconds[] = {0.0, 1000.0, 125.0, 2000.0, 5000.0};
  const double milliseconds = kWindowMilliseconds[static_cast<int>(range)];
  return milliseconds > 0 ? Round(milliseconds / dt) : 0;
}

KBRecord CurrentKBRecord(const ComponentTransforms* transforms) {
  KBRecord record;
  record.transforms = transforms;
  const auto traces = ComponentTraces();
  for (int component = 1; component <= kComponentCount; ++component) {
    record.velocities[component - 1] = &traces[component]->TraceDataSingle;
  }
  record.numberOfSamples = NumberOfSamples;
  record.timeIncrement = TimeIncrement;
  record.filterTimeScale = FilterTimeScale();
  record.firstSelected = FirstSelectedSample;
  record.lastSelected = LastSelectedSample;
  return record;
}

std::array<double, 3> ComputeKBValues(const KBRecord& record, const KBOptions& options) {
  std::array<double, 3> maxima{};
  const SelectedSpan span =
      ClampedSelection(record.firstSelected, record.lastSelected, record.numberOfSamples);
  // Without a positive sample interval every KB value is 0.
  if (span.first > span.last || !(record.timeIncrement > 0)) return maxima;
  const int padded = NextPowerOfTwo(record.numberOfSamples);
  const KBSums kb = KBSumsOf(record.timeIncrement, options.timeRange);
  struct WeightsKey {
    int padded;
    float timeScale;
    float highPassFrequency, highCutFrequency;
    bool highPass, highCut;
    bool operator==(const WeightsKey&) const = default;
  };
  thread_local CachedWeights<WeightsKey, 1> cache;
  const WeightsKey key{
      padded,           record.filterTimeScale, options.highPassFrequency, options.highCutFrequency,
      options.highPass, options.highCut};
  const std::vector<float>& weights = cache.For(key, [&](auto& tables) {
    KBWeights(padded, options, record.filterTimeScale, tables[0], StepScratch().weights);
  })[0];
  // The three weighted components side by side, so that their sums are carried together; the
  // third array is kept for the next run like the step's own two.
  thread_local TSingleDynArray third;
  const std::array<TSingleDynArray*, 3> weighted = {&StepScratch().input, &StepScratch().work,
                                                    &third};
  for (TSingleDynArray* array : weighted) array->resize(static_cast<size_t>(padded) + 1);
  ForEachComponent(padded, kLaneCount, [&](int component, int) {
    const size_t c = static_cast<size_t>(component - 1);
    const TSingleDynArray* transform =
        record.transforms ? record.transforms->Over(component, padded) : nullptr;
    WeighVelocity(*record.velocities[c], padded, options, weights, transform, *weighted[c]);
  });
  // KB_F rises with its sum: the largest value is that of the largest sum, one root instead of
  // one per sample.
  std::array<double, 3> largest{};
  ForEachDecayingSums<3>({weighted[0], weighted[1], weighted[2]}, span.last, kb.decay, kb.window,
                         [&](size_t c, int i, double sum, int64_t) {
                           if (i >= span.first) largest[c] = std::max(largest[c], sum);
                         });
  for (size_t c = 0; c < maxima.size(); ++c) maxima[c] = kb.Value(largest[c]);
  return maxima;
}

void ComputeCurrentKBValues(const KBOptions& options, const ComponentTransforms* transforms) {
  ClearComponentValues(KBFMaxima);
  KBHighPassFrequency = options.highPassFrequency;
  KBHighCutFrequency = options.highCutFrequency;
  const std::array<double, 3> maxima = ComputeKBValues(CurrentKBRecord(transforms), options);
  std::copy(maxima.begin(), maxima.end(), KBFMaxima.begin() + 1);
}

void ComputeRunningRMS(RMSTimeRange range) {
  ClearComponentValues(RMSMaxima);
  const SelectedSpan span = ClampedSelection();
  if (span.first > span.last) return;
  const auto traces = ComponentTraces();
  if (range == RMSTimeRange::kTotal) {
    for (int component = 1; component <= kComponentCount; ++component) {
      const TSingleDynArray& x = traces[component]->TraceDataSingle;
      const int last = HeldCount(x, span.last);
      double sum = 0.0;
      for (int j = span.first; j <= last; ++j) sum += double{x[j]} * x[j];
      RMSMaxima[component] = std::sqrt(sum / (span.last - span.first + 1));
    }
    return;
  }
  // Without a positive sample interval no window can be measured in samples.
  if (!(TimeIncrement > 0)) return;
  const int64_t window = RMSWindowSamples(range, TimeIncrement);
  // As for KB: the largest RMS is that of the largest mean square. Once the window is full, its
  // mean squares share one divisor, and a division rounds a larger sum to no smaller quotient: the
  // largest of them is the largest full sum's, one division instead of one per sample.
  const int64_t fullTerms = window + 1;
  std::array<double, kComponentCount> largest{};
  std::array<double, kComponentCount> largestFullSum{};
  ForEachDecayingSums<kComponentCount>(
      {&traces[1]->TraceDataSingle, &traces[2]->TraceDataSingle, &traces[3]->TraceDataSingle},
      span.last, 1.0, window, [&](size_t c, int i, double sum, int64_t terms) {
        if (i < span.first) return;
        if (terms == fullTerms) {
          largestFullSum[c] = std::max(largestFullSum[c], sum);
        } else {
          largest[c] = std::max(largest[c], MeanSquare(sum, terms));
        }
      });
  for (int component = 1; component <= kComponentCount; ++component) {
    const size_t c = static_cast<size_t>(component - 1);
    RMSMaxima[component] = RMSValue(std::max(largest[c], MeanSquare(largestFullSum[c], fullTerms)));
  }
}

void ComputeTotalRMS() {
  ClearComponentValues(RMSMaxima);
  if (NumberOfSamples <= 0) return;
  const auto traces = ComponentTraces();
  for (int component = 1; component <= kComponentCount; ++component) {
    const TSingleDynArray& x = traces[component]->TraceDataSingle;
    double sum = 0.0;
    for (int i = 1; i <= HeldCount(x, NumberOfSamples); ++i) sum += double{x[i]} * x[i];
    RMSMaxima[component] = std::sqrt(sum / NumberOfSamples);
  }
}

}  // namespace tembrix
