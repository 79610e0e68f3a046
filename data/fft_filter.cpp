#include "data/fft_filter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <utility>

#include "data/fft.h"
#include "data/magnitude_peak.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

bool IsTransformLength(int n) { return n >= 2 && std::has_single_bit(static_cast<unsigned>(n)); }

bool Holds(const std::vector<float>& data, int n) { return static_cast<int64_t>(data.size()) > n; }

// The frequency-index edges of a filter band: i1 lower stop, i2 lower pass, i3 upper pass,
// i4 upper stop, with 1 <= i1 <= i2 <= i3 <= i4 <= n/2.
struct EdgeBins {
  int i1;
  int i2;
  int i3;
  int i4;
};

EdgeBins EdgeBinsOf(int n, float timeScale, float f1, float f2, float f3, float f4) {
  // s = n dt in seconds = 1 / df, rounded to float after each factor: a corner that falls on a
  // bin frequency lands on one side or the other by this rounding, so it is part of the result.
  const float s = static_cast<float>(static_cast<float>(n * 0.000001) * timeScale);
  const int half = n / 2;
  // Trunc(f s), held within [-1, half + 1] (NaN at 0) so that the clamps below decide alone.
  const auto bin = [&](float f) {
    const double product = static_cast<double>(f) * s;
    return std::isnan(product) ? 0 : static_cast<int>(std::clamp(product, -1.0, half + 1.0));
  };
  EdgeBins edges;
  edges.i1 = std::clamp(bin(f1), 1, half);
  edges.i2 = std::clamp(bin(f2), edges.i1, half);
  edges.i3 = std::max(std::min(bin(f3), half), edges.i2);
  edges.i4 = bin(f4) > edges.i3 ? std::min(bin(f4), half) : edges.i3;
  return edges;
}

// Multiplies the pairs within the edges by 0.5 + 0.5 cos over the flanks and 0 between them;
// the pairs outside are left as they are.
void MultiplyBandStopWeights(std::vector<float>& weights, const EdgeBins& e, double cLo,
                             double cHi) {
  const auto edge = [](double x) { return static_cast<float>(0.5 + 0.5 * std::cos(x)); };
  const int last = static_cast<int>(weights.size()) - 1;
  for (int m = e.i1; m < e.i2 && m <= last; ++m) weights[m] *= edge((m - e.i1) * cLo);
  for (int m = e.i2; m <= e.i3 && m <= last; ++m) weights[m] = 0;
  for (int m = e.i3 + 1; m <= e.i4 && m <= last; ++m) weights[m] *= edge((e.i4 - m) * cHi);
}

// The flank steps of a band whose flanks turn by `edgeTurn` radians.
double FlankStep(int from, int to, double edgeTurn) {
  return to - from >= 1 ? edgeTurn / (to - from) : 0;
}

void CosineBandPassWeights(std::vector<float>& weights, const EdgeBins& e, double cLo, double cHi,
                           bool squaredForm) {
  const auto edge = [squaredForm](double x) {
    return static_cast<float>(squaredForm ? 1 - std::cos(x) * std::cos(x)
                                          : 0.5 - 0.5 * std::cos(x));
  };
  for (size_t m = 1; m < weights.size(); ++m) {
    const int i = static_cast<int>(m);
    if (i <= e.i1 || i >= e.i4) {
      weights[m] = 0;
    } else if (i < e.i2) {
      weights[m] = edge((i - e.i1) * cLo);
    } else if (i >= e.i3) {
      weights[m] = edge((e.i4 - i) * cHi);
    }
  }
}

// Pass band from i1 to i4 (the bins of f2 and f3). An empty band passes nothing, as the cosine
// band pass does with its corners beyond the Nyquist frequency.
void ButterworthBandPassWeights(std::vector<float>& weights, const EdgeBins& e, int order) {
  if (e.i1 >= e.i4) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    return;
  }
  for (size_t m = 1; m < weights.size(); ++m) {
    const double i = static_cast<double>(m);
    const double y = (i * i - static_cast<double>(e.i1) * e.i4) / ((e.i1 - e.i4) * i);
    weights[m] = static_cast<float>(1 / std::sqrt(1 + RealPower(y, 2.0 * order)));
  }
}

// Normalised so that the largest weight (at the highest frequency) is exactly 1.
void ButterworthHighPassWeights(std::vector<float>& weights, int cornerBin, int order) {
  float largest = 0;
  for (size_t m = 1; m < weights.size(); ++m) {
    const double ratio = static_cast<double>(cornerBin) / static_cast<double>(m);
    weights[m] = static_cast<float>(1 / std::sqrt(1 + RealPower(ratio, 2.0 * order)));
    largest = std::max(largest, weights[m]);
  }
  if (largest > 0) {
    for (size_t m = 1; m < weights.size(); ++m) weights[m] /= largest;
  }
}

// The frequency increment of an n-point transform of the current measurement, 0 without a
// positive sample interval.
double FrequencyIncrementOf(int n) {
  const double duration = static_cast<double>(n) * TimeIncrement;
  return duration > 0 ? 1000 / duration : 0;
}

// The ratio of a DIN 4150-3 line's guideline value at 10 Hz to its value at f Hz.
double DinLineWeight(int filterType, double f) {
  if (f <= 10) return 1;
  switch (filterType) {
    case kDinLine1:
      return f <= 50 ? 20 / (0.5 * f + 15) : f <= 100 ? 20 / (0.2 * f + 30) : 0.4;
    case kDinLine2:
      return f <= 50 ? 5 / (0.25 * f + 2.5) : f <= 100 ? 5 / (0.1 * f + 10) : 0.25;
    default:
      return f <= 50 ? 3 / (0.125 * f + 1.75) : f <= 100 ? 3 / (0.04 * f + 6) : 0.3;
  }
}

void DinLineWeights(std::vector<float>& weights, int filterType, double df) {
  for (size_t m = 1; m < weights.size(); ++m) {
    weights[m] = static_cast<float>(DinLineWeight(filterType, static_cast<double>(m) * df));
  }
}

// The ramp 1 - cos over the first and last `width` of data[1..count]; the end ramp wins where
// both apply. Samples between the ramps keep their value (a weight of 1).
void TaperEnds(std::vector<float>& data, int count, int width) {
  constexpr double kQuarterTurn = 1.570796327;
  const auto ramp = [&](int i) {
    double w = 1;
    if (i <= width) w = 1 - std::cos(static_cast<double>(i) / width * kQuarterTurn);
    if (i >= count - width) w = 1 - std::cos(static_cast<double>(count - i) / width * kQuarterTurn);
    data[i] = static_cast<float>(data[i] * w);
  };
  const int startRampEnd = std::min(width, count);
  for (int i = 1; i <= startRampEnd; ++i) ramp(i);
  for (int i = std::max(startRampEnd + 1, count - width); i <= count; ++i) ramp(i);
}

// out's pair of frequency index m = 1 .. n/2 - 1 := in's pair divided (integrate) or multiplied
// by -i omega, the derivative of the transform's exp(-i omega t) components (kept as it is in
// other modes), then times weights[m] when there are weights. One pass over the transform, as a
// copy, a scaling and a weighting each would read all of it again. Without a positive frequency
// increment there is no frequency to scale by, and nothing remains.
void DerivePairs(const float* in, float* out, int n, int mode, float df, const float* weights) {
  const auto pass = [&](auto derive) {
    for (int m = 1; m < n / 2; ++m) {
      auto [re, im] = derive(m, in[2 * m + 1], in[2 * m + 2]);
      if (weights) {
        re *= weights[m];
        im *= weights[m];
      }
      out[2 * m + 1] = re;
      out[2 * m + 2] = im;
    }
  };
  const auto omega = [df](int m) { return 2 * std::numbers::pi * m * static_cast<double>(df); };
  using Pair = std::pair<float, float>;
  if (mode != kIntegrate && mode != kDifferentiate) {
    pass([](int, float re, float im) { return Pair{re, im}; });
  } else if (!(df > 0)) {
    pass([](int, float, float) { return Pair{0.0f, 0.0f}; });
  } else if (mode == kIntegrate) {
    pass([&](int m, double re, double im) {
      return Pair{static_cast<float>(-im / omega(m)), static_cast<float>(re / omega(m))};
    });
  } else {
    pass([&](int m, double re, double im) {
      return Pair{static_cast<float>(im * omega(m)), static_cast<float>(-re * omega(m))};
    });
  }
}

// Multiplies the pair of frequency index m = 1 .. n/2 - 1 by weights[m].
void WeighPairs(std::vector<float>& packed, int n, const std::vector<float>& weights) {
  for (int m = 1; m < n / 2; ++m) {
    packed[2 * m + 1] *= weights[m];
    packed[2 * m + 2] *= weights[m];
  }
}

// out[1..n] := the packing FFTDeriveFromTransform transforms back: packed's pairs derived and
// weighted (when weights holds a table for n), DC and Nyquist removed.
void DerivePairs(const std::vector<float>& packed, std::vector<float>& out, int n, int mode,
                 float df, const std::vector<float>& weights) {
  const bool weighted = static_cast<int64_t>(weights.size()) >= n / 2;
  DerivePairs(packed.data(), out.data(), n, mode, df, weighted ? weights.data() : nullptr);
  out[1] = 0;
  out[2] = 0;
}

// The inverse transform of the packing in data, scaled back to the samples in the pass that
// stores them where `target` says.
void InverseToSamples(std::vector<float>& data, int n, SampleTarget target = {}) {
  RealFFT(data, n, -1);
  const double scale = 2.0 / n;
  std::vector<float>& samples = target.samples ? *target.samples : data;
  const int count =
      target.samples ? std::min({target.count, n, static_cast<int>(samples.size()) - 1}) : n;
  for (int i = 1; i <= count; ++i) samples[i] = static_cast<float>(data[i] * scale);
}

// The largest magnitude of the samples that InverseToSamples would store over n values, read
// without storing them; no number when the first sample is none, as no magnitude compares above
// it. Scaling rounds a larger magnitude to no smaller one, so the largest scaled sample is the
// largest sample scaled.
float InversePeakMagnitude(std::vector<float>& data, int n) {
  RealFFT(data, n, -1);
  const double scale = 2.0 / n;
  if (std::isnan(data[1])) return data[1];
  return static_cast<float>(LargestMagnitude(data, 1, n) * scale);
}

}  // namespace

void FFTMultiplyBandStop(std::vector<float>& weights, int n, float timeScale, float f1, float f2,
                         float f3, float f4) {
  if (!IsTransformLength(n)) return;
  const EdgeBins edges = EdgeBinsOf(n, timeScale, f1, f2, f3, f4);
  MultiplyBandStopWeights(weights, edges, FlankStep(edges.i1, edges.i2, std::numbers::pi),
                          FlankStep(edges.i3, edges.i4, std::numbers::pi));
}

void FFTFilterWeights(std::vector<float>& weights, int n, float timeScale, float f1, float f2,
                      float f3, float f4, bool bandStop, int filterType, int order) {
  weights.assign(IsTransformLength(n) ? static_cast<size_t>(n / 2) : 0, 1.0f);
  if (weights.empty()) return;
  // Without a positive sample interval no frequency is known: nothing passes.
  if (!(timeScale > 0)) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    return;
  }
  if (filterType > kSquaredCosineBandPass) {
    f1 = f2;
    f4 = f3;
  }
  const EdgeBins edges = EdgeBinsOf(n, timeScale, f1, f2, f3, f4);
  const double edgeTurn =
      filterType == kSquaredCosineBandPass ? std::numbers::pi / 2 : std::numbers::pi;
  const double cLo = FlankStep(edges.i1, edges.i2, edgeTurn);
  const double cHi = FlankStep(edges.i3, edges.i4, edgeTurn);

  if (bandStop) {
    MultiplyBandStopWeights(weights, edges, cLo, cHi);
    return;
  }
  switch (filterType) {
    case kCosineBandPass:
    case kSquaredCosineBandPass:
      CosineBandPassWeights(weights, edges, cLo, cHi, filterType == kSquaredCosineBandPass);
      break;
    case kButterworthBandPass:
      ButterworthBandPassWeights(weights, edges, order);
      break;
    case kButterworthHighPass:
      ButterworthHighPassWeights(weights, edges.i1, order);
      break;
    case kDinLine1:
    case kDinLine2:
    case kDinLine3:
      DinLineWeights(weights, filterType, FrequencyIncrementOf(n));
      break;
    default:
      break;
  }
}

void FFTApplyWeights(const std::vector<float>& in, std::vector<float>& out, int n,
                     const std::vector<float>& weights, SampleTarget target) {
  if (!IsTransformLength(n) || !Holds(in, n) || static_cast<int64_t>(weights.size()) < n / 2) {
    return;
  }
  if (!Holds(out, n)) out.resize(static_cast<size_t>(n) + 1);
  if (&in != &out) {
    RealForwardFFT(std::span(in).subspan(1, static_cast<size_t>(n)), out, n);
  } else {
    RealFFT(out, n, 1);
  }
  out[1] = 0;
  out[2] = 0;
  WeighPairs(out, n, weights);
  InverseToSamples(out, n, target);
}

void FFTFilter(const std::vector<float>& in, std::vector<float>& out, int n, float timeScale,
               float f1, float f2, float f3, float f4, bool bandStop, int filterType, int order) {
  if (!IsTransformLength(n)) return;
  std::vector<float> weights;
  FFTFilterWeights(weights, n, timeScale, f1, f2, f3, f4, bandStop, filterType, order);
  FFTApplyWeights(in, out, n, weights);
}

void FFTIntegrateDifferentiate(std::vector<float>& data, int n, int mode, float df, bool taper,
                               int count, int taperWidth, SampleTarget target) {
  if (!IsTransformLength(n) || !Holds(data, n)) return;
  if (taper) TaperEnds(data, std::min(count, n), std::max(taperWidth, 1));
  RealFFT(data, n, 1);
  DerivePairs(data, data, n, mode, df, {});
  InverseToSamples(data, n, target);
}

void FFTTaperedTransform(std::vector<float>& data, int n, int count, int taperWidth) {
  if (!IsTransformLength(n) || !Holds(data, n)) return;
  TaperEnds(data, std::min(count, n), std::max(taperWidth, 1));
  RealFFT(data, n, 1);
}

void FFTDeriveFromTransform(const std::vector<float>& packed, std::vector<float>& out, int n,
                            int mode, float df, const std::vector<float>& weights) {
  if (!IsTransformLength(n) || !Holds(packed, n)) return;
  if (!Holds(out, n)) out.resize(static_cast<size_t>(n) + 1);
  DerivePairs(packed, out, n, mode, df, weights);
  InverseToSamples(out, n);
}

float FFTDerivedPeakMagnitude(const std::vector<float>& packed, std::vector<float>& work, int n,
                              int mode, float df, const std::vector<float>& weights) {
  if (!IsTransformLength(n) || !Holds(packed, n)) return 0.0f;
  if (!Holds(work, n)) work.resize(static_cast<size_t>(n) + 1);
  DerivePairs(packed, work, n, mode, df, weights);
  return InversePeakMagnitude(work, n);
}

}  // namespace tembrix
