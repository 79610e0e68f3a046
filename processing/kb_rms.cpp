#include "processing/kb_rms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/fft.h"
#include "data/fft_filter.h"
#include "processing/component_traces.h"
#include "processing/result_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr double kKBTimeConstant = 125.0;  // ms
constexpr float kHighCutRollOff = 1.2f;    // the high cut falls from its corner to 1.2 times it

// Calls visit(i, sum, terms) for i = 1..last, where sum = the sum over j = s..i of
// decay^(i - j) * samples[j]^2, s = max(1, i - window), and terms = i - s + 1. A negative window
// reaches back to sample 1. The sum is carried from i - 1 to i; the term leaving a bounded window
// is subtracted, and every window + 1 steps the sum is formed afresh so that no cancellation
// error outlives one window.
template <class Visit>
void ForEachDecayingSum(const TSingleDynArray& samples, int last, double decay, int64_t window,
                        Visit visit) {
  last = HeldCount(samples, last);
  const bool bounded = window >= 0 && window < last;
  const int64_t span = window + 1;
  const double leaving = bounded ? std::pow(decay, static_cast<double>(span)) : 0.0;
  double sum = 0.0;
  for (int i = 1; i <= last; ++i) {
    const double x = samples[i];
    sum = decay * sum + x * x;
    if (bounded && i > span) {
      if (i % span == 0) {
        sum = 0.0;
        for (int64_t j = i - window; j <= i; ++j) {
          sum = decay * sum + double{samples[j]} * samples[j];
        }
      } else {
        const double old = samples[i - span];
        sum = std::max(sum - leaving * old * old, 0.0);
      }
    }
    visit(i, sum, bounded ? std::min<int64_t>(i, span) : i);
  }
}

struct SelectedSpan {
  int first = 1;
  int last = 0;
};

// The selected range, kept inside the record.
SelectedSpan ClampedSelection() {
  SelectedSpan span;
  span.first = std::max(FirstSelectedSample, 1);
  span.last = std::min(LastSelectedSample, NumberOfSamples);
  return span;
}

double LargestFrom(const TSingleDynArray& values, const SelectedSpan& span) {
  double largest = 0.0;
  for (int i = span.first; i <= span.last && i < static_cast<int>(values.size()); ++i) {
    largest = std::max<double>(largest, values[i]);
  }
  return largest;
}

// The KB frequency weighting over the transform length `padded`: the first-order high pass and
// the cosine high cut, each when asked for, multiplied into one table so that one transform pair
// per component applies both.
std::vector<float> KBWeights(int padded, const KBOptions& options, float timeScale) {
  std::vector<float> weights(static_cast<size_t>(padded / 2), 1.0f);
  std::vector<float> filter;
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
  return weights;
}

// weighted := the component's velocity over the record's transform length, weighted for the KB
// evaluation.
void WeighVelocity(const TSingleDynArray& samples, int padded, const KBOptions& options,
                   const std::vector<float>& weights, TSingleDynArray& weighted) {
  CopyPadded(samples, padded, weighted);
  if (options.highPass || options.highCut) FFTApplyWeights(weighted, weighted, padded, weights);
}

void ClearComponentSlots(FourSlotValues& maxima) {
  std::fill(maxima.begin() + 1, maxima.begin() + 1 + kComponentCount, 0.0);
}

}  // namespace

TSingleDynArray RunningKBValues(const TSingleDynArray& weighted, int last, float dt,
                                KBTimeRange range) {
  TSingleDynArray values(static_cast<size_t>(std::max(last, 0)) + 1, 0.0f);
  if (!(dt > 0)) return values;
  const double weight = static_cast<float>(dt / kKBTimeConstant);
  const double decay = std::exp(-dt / kKBTimeConstant);
  const int64_t window = range == KBTimeRange::kTotalTime ? -1 : Round(kKBTimeConstant / dt);
  ForEachDecayingSum(weighted, last, decay, window, [&](int i, double sum, int64_t) {
    values[i] = static_cast<float>(std::sqrt(weight * sum));
  });
  return values;
}

TSingleDynArray RunningRMSValues(const TSingleDynArray& samples, int last, int64_t window) {
  TSingleDynArray values(static_cast<size_t>(std::max(last, 0)) + 1, 0.0f);
  ForEachDecayingSum(samples, last, 1.0, window, [&](int i, double sum, int64_t terms) {
    values[i] = static_cast<float>(std::sqrt(sum / static_cast<double>(terms)));
  });
  return values;
}

int64_t RMSWindowSamples(RMSTimeRange range, float dt) {
  // By item of RMSTimeRange; "total timerange" has no window.
  constexpr double kWindowMilliseconds[] = {0.0, 1000.0, 125.0, 2000.0, 5000.0};
  const double milliseconds = kWindowMilliseconds[static_cast<int>(range)];
  return milliseconds > 0 ? Round(milliseconds / dt) : 0;
}

void ComputeKBValues(const KBOptions& options) {
  ClearComponentSlots(KBFMaxima);
  KBHighPassFrequency = options.highPassFrequency;
  KBHighCutFrequency = options.highCutFrequency;
  const SelectedSpan span = ClampedSelection();
  if (span.first > span.last) return;
  const int padded = NextPowerOfTwo(NumberOfSamples);
  const std::vector<float> weights = KBWeights(padded, options, FilterTimeScale());
  const auto traces = ComponentTraces();
  TSingleDynArray weighted;
  for (int slot = 1; slot <= kComponentCount; ++slot) {
    WeighVelocity(traces[slot]->TraceDataSingle, padded, options, weights, weighted);
    const TSingleDynArray kb =
        RunningKBValues(weighted, span.last, TimeIncrement, options.timeRange);
    KBFMaxima[slot] = LargestFrom(kb, span);
  }
}

void ComputeRunningRMS(RMSTimeRange range) {
  ClearComponentSlots(RMSMaxima);
  const SelectedSpan span = ClampedSelection();
  if (span.first > span.last) return;
  const auto traces = ComponentTraces();
  if (range == RMSTimeRange::kTotal) {
    for (int slot = 1; slot <= kComponentCount; ++slot) {
      const TSingleDynArray& x = traces[slot]->TraceDataSingle;
      const int last = HeldCount(x, span.last);
      double sum = 0.0;
      for (int j = span.first; j <= last; ++j) sum += double{x[j]} * x[j];
      RMSMaxima[slot] = std::sqrt(sum / (span.last - span.first + 1));
    }
    return;
  }
  // Without a positive sample interval no window can be measured in samples.
  if (!(TimeIncrement > 0)) return;
  const int64_t window = RMSWindowSamples(range, TimeIncrement);
  for (int slot = 1; slot <= kComponentCount; ++slot) {
    const TSingleDynArray rms = RunningRMSValues(traces[slot]->TraceDataSingle, span.last, window);
    RMSMaxima[slot] = LargestFrom(rms, span);
  }
}

void ComputeTotalRMS() {
  ClearComponentSlots(RMSMaxima);
  if (NumberOfSamples <= 0) return;
  const auto traces = ComponentTraces();
  for (int slot = 1; slot <= kComponentCount; ++slot) {
    const TSingleDynArray& x = traces[slot]->TraceDataSingle;
    double sum = 0.0;
    for (int i = 1; i <= HeldCount(x, NumberOfSamples); ++i) sum += double{x[i]} * x[i];
    RMSMaxima[slot] = std::sqrt(sum / NumberOfSamples);
  }
}

}  // namespace tembrix
