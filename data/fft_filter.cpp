#include "data/fft_filter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "data/fft.h"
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
// both apply.
void TaperEnds(std::vector<float>& data, int count, int width) {
  constexpr double kQuarterTurn = 1.570796327;
  for (int i = 1; i <= count; ++i) {
    double w = 1;
    if (i <= width) w = 1 - std::cos(static_cast<double>(i) / width * kQuarterTurn);
    if (i >= count - width) w = 1 - std::cos(static_cast<double>(count - i) / width * kQuarterTurn);
    data[i] = static_cast<float>(data[i] * w);
  }
}

// Divides (integrate) or multiplies every pair by -i omega, the derivative of the transform's
// exp(-i omega t) components. Without a positive frequency increment there is no frequency to
// scale by, and nothing remains.
void ScaleByAngularFrequency(std::vector<float>& data, int n, bool integrate, float df) {
  for (int m = 1; m < n / 2; ++m) {
    const double re = data[2 * m + 1], im = data[2 * m + 2];
    const double omega = 2 * std::numbers::pi * m * static_cast<double>(df);
    double newRe = 0, newIm = 0;
    if (df > 0 && integrate) {
      newRe = -im / omega;
      newIm = re / omega;
    } else if (df > 0) {
      newRe = im * omega;
      newIm = -re * omega;
    }
    data[2 * m + 1] = static_cast<float>(newRe);
    data[2 * m + 2] = static_cast<float>(newIm);
  }
}

// Multiplies the pair of frequency index m = 1 .. n/2 - 1 by weights[m].
void WeighPairs(std::vector<float>& packed, int n, const std::vector<float>& weights) {
  for (int m = 1; m < n / 2; ++m) {
    packed[2 * m + 1] *= weights[m];
    packed[2 * m + 2] *= weights[m];
  }
}

// The inverse transform of the packing in data, scaled back to the samples.
void InverseToSamples(std::vector<float>& data, int n) {
  RealFFT(data, n, -1);
  const double scale = 2.0 / n;
  for (int i = 1; i <= n; ++i) data[i] = static_cast<float>(data[i] * scale);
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
                     const std::vector<float>& weights) {
  if (!IsTransformLength(n) || !Holds(in, n) || static_cast<int64_t>(weights.size()) < n / 2) {
    return;
  }
  if (!Holds(out, n)) out.resize(static_cast<size_t>(n) + 1);
  if (&in != &out) std::copy(in.begin() + 1, in.begin() + n + 1, out.begin() + 1);
  RealFFT(out, n, 1);
  out[1] = 0;
  out[2] = 0;
  WeighPairs(out, n, weights);
  InverseToSamples(out, n);
}

void FFTFilter(const std::vector<float>& in, std::vector<float>& out, int n, float timeScale,
               float f1, float f2, float f3, float f4, bool bandStop, int filterType, int order) {
  if (!IsTransformLength(n)) return;
  std::vector<float> weights;
  FFTFilterWeights(weights, n, timeScale, f1, f2, f3, f4, bandStop, filterType, order);
  FFTApplyWeights(in, out, n, weights);
}

void FFTIntegrateDifferentiate(std::vector<float>& data, int n, int mode, float df, bool taper,
                               int count, int taperWidth) {
  if (!IsTransformLength(n) || !Holds(data, n)) return;
  if (taper) TaperEnds(data, std::min(count, n), std::max(taperWidth, 1));
  RealFFT(data, n, 1);
  FFTDeriveFromTransform(data, data, n, mode, df, {});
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
  if (&packed != &out) std::copy(packed.begin() + 1, packed.begin() + n + 1, out.begin() + 1);
  if (mode == kIntegrate || mode == kDifferentiate) {
    ScaleByAngularFrequency(out, n, mode == kIntegrate, df);
  }
  out[1] = 0;
  out[2] = 0;
  if (static_cast<int64_t>(weights.size()) >= n / 2) WeighPairs(out, n, weights);
  InverseToSamples(out, n);
}

}  // namespace tembrix
