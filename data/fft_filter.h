// Zero-phase operations on sample arrays, done by weighting the pairs of the real FFT's packing
// and transforming back: band pass, band stop, high pass, the DIN 4150-3 line weightings, and
// one step of integration or differentiation. Arrays are used from index 1; the DC and Nyquist
// terms are always removed. No routine keeps state between calls.
#pragma once

#include <vector>

namespace tembrix {

// FilterType values of FFTFilter. Other values apply no weighting.
constexpr int kCosineBandPass = 0;
constexpr int kSquaredCosineBandPass = 1;  // the same curve as kCosineBandPass, other formula
constexpr int kButterworthBandPass = 2;
constexpr int kButterworthHighPass = 4;
constexpr int kDinLine1 = 5;
constexpr int kDinLine2 = 6;
constexpr int kDinLine3 = 7;

// Modes of FFTIntegrateDifferentiate; FFTDeriveFromTransform also takes kNoDerivation.
constexpr int kNoDerivation = 0;
constexpr int kIntegrate = 1;
constexpr int kDifferentiate = 2;

// out[1..n] := in[1..n] filtered; out may be in itself and grows to n + 1 elements when
// shorter. n is the transform length (out stays unchanged when n is not a power of two or in
// does not hold n samples); timeScale the sample interval in microseconds; f1..f4 the corners
// in Hz (lower stop, lower pass, upper pass, upper stop edge; types from kButterworthBandPass on
// use only f2 and f3); bandStop turns the cosine band into a band stop; order is the Butterworth
// order. The DIN types weight by the frequencies of the current measurement's TimeIncrement.
// Without a positive timeScale the output is 0.
void FFTFilter(const std::vector<float>& in, std::vector<float>& out, int n, float timeScale,
               float f1, float f2, float f3, float f4, bool bandStop, int filterType, int order);

// The weights FFTFilter applies: weights[m] for the pair of frequency index m = 1 .. n/2 - 1
// (weights is resized to n/2). Lets callers multiply several filters into one table, such as a
// notch and its harmonics, and apply them with one transform pair.
void FFTFilterWeights(std::vector<float>& weights, int n, float timeScale, float f1, float f2,
                      float f3, float f4, bool bandStop, int filterType, int order);

// Multiplies `weights` by the band stop FFTFilterWeights forms for these corners, touching only
// the pairs between f1 and f4, so that many band stops cost no more than the bins they cover.
// timeScale must be above 0.
void FFTMultiplyBandStop(std::vector<float>& weights, int n, float timeScale, float f1, float f2,
                         float f3, float f4);

// Where a transform pair stores its samples: by default all n of them in the transform's own
// array; with `samples`, only the first `count` (at most n, as far as the array holds them) into
// samples[1..count], which saves a step that keeps only a record's samples a pass of its own.
struct SampleTarget {
  std::vector<float>* samples = nullptr;
  int count = 0;
};

// out[1..n] := in[1..n] with the pair of frequency index m multiplied by weights[m] (weights
// holds at least n/2 elements, else out stays unchanged), DC and Nyquist removed; the samples go
// to `target` when it names an array (out then holds no samples).
void FFTApplyWeights(const std::vector<float>& in, std::vector<float>& out, int n,
                     const std::vector<float>& weights, SampleTarget target = {});

// One integration (kIntegrate) or differentiation (kDifferentiate) of data[1..n] in place; df is
// the frequency increment in Hz of an n-point transform. With `taper`, data[1..count] are first
// ramped over taperWidth samples at both ends (the display dialog's taper width; below 1 counts
// as 1). Other modes only remove DC and Nyquist; with df <= 0 the result is 0.
// The samples go to `target` when it names an array.
void FFTIntegrateDifferentiate(std::vector<float>& data, int n, int mode, float df, bool taper,
                               int count, int taperWidth, SampleTarget target = {});

// The first half of FFTIntegrateDifferentiate with `taper`: data[1..count] ramped at both ends,
// then transformed forward over n values. Several derived traces of one stretch share it.
void FFTTaperedTransform(std::vector<float>& data, int n, int count, int taperWidth);

// The second half: out[1..n] := the samples of `packed` (from FFTTaperedTransform, or any forward
// transform of n values) integrated or differentiated once (other modes only remove DC and
// Nyquist), with the pair of frequency index m also multiplied by weights[m] when
// `weights` is not empty (a filter applied in the same transform pair, as FFTApplyWeights would
// apply it to the result). out grows to n + 1 elements when shorter.
void FFTDeriveFromTransform(const std::vector<float>& packed, std::vector<float>& out, int n,
                            int mode, float df, const std::vector<float>& weights);

// The largest magnitude of the samples FFTDeriveFromTransform would give, without storing them
// (work holds other values after the call); no number when the first sample is none. 0 when n is
// no transform length or packed does not hold n values.
float FFTDerivedPeakMagnitude(const std::vector<float>& packed, std::vector<float>& work, int n,
                              int mode, float df, const std::vector<float>& weights);

}  // namespace tembrix
