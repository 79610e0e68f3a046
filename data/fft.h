// The numeric core: the complex FFT and the real-input FFT with the packing that every spectrum
// routine relies on, the amplitude spectrum of a zero-padded stretch, and small helpers. Arrays
// are used from index 1 (element 0 holds nothing). No routine keeps state between calls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tembrix {

// 1 when x >= 0, otherwise -1.
int SignOf(float x);
// 0 when |base| <= 1e-20, else exp(exponent * ln|base|) rounded to a 32-bit float; negative for
// a negative base with an odd integer exponent, as the ordinary power.
double RealPower(double base, double exponent);
// The smallest power of two not below n, at least 2. Counts above 2^30 are refused and give 0;
// the caller tells the user with TooManySamplesMessage.
int NextPowerOfTwo(int64_t n);
std::string TooManySamplesMessage(int64_t n);
// The value of largest magnitude among data[1..n] with its sign; the first wins a tie; 0 if n < 1.
float SignedPeak(const std::vector<float>& data, int n);

// In place, unscaled; `data` holds nn interleaved complex values from index 1; the exponent has
// the sign of isign. Data stay unchanged for isign 0, for nn < 2 or not a power of two, and when
// the array is too short.
void ComplexFFT(std::vector<float>& data, int nn, int isign);
// isign 1: forward transform of data[1..n] into the packing (element 1 DC, element 2 Nyquist,
// elements 2k-1, 2k the value at (k-1) df; exponent +2 pi i, unscaled). Any other isign but 0:
// inverse, giving n/2 times the input. Data stay unchanged for isign 0, for n < 2 or not a power
// of two, and when the array does not hold n values.
void RealFFT(std::vector<float>& data, int n, int isign);
// The inverse RealFFT (isign -1) in two parts: the samples with their pairs (2j - 1, 2j) in the
// bit-reversed order of j - 1, the first pair in place, then that order undone. Where only the
// samples' magnitudes matter, such as their largest, the first part alone serves and a pass over
// the whole array is spared. Data stay unchanged where RealFFT would leave them.
void InverseRealFFTUnordered(std::vector<float>& data, int n);
void ReorderInverseRealFFT(std::vector<float>& data, int n);
// Builds the tables that transforms of up to n values read, which are otherwise built by the
// first transform of each length: a caller that runs transforms on several threads at once calls
// it first, so that no thread allocates.
void PrepareTransforms(int n);

// out[1..n] := the forward RealFFT of `samples` (taken as data[1..n]), read where they lie instead
// of being copied first; out grows to n + 1 elements when shorter. Out stays unchanged for n < 2
// or not a power of two, and when `samples` holds fewer than n values; it must not overlap them.
void RealForwardFFT(std::span<const float> samples, std::vector<float>& out, int n);
// Fills spectrum[1..n/2] with the amplitude spectrum of data[1..n] (samples past the end of data
// count as 0; spectrum grows to n + 1 elements when shorter), tapered with the cosine ramp when
// `cosineTaper` (the display dialog's taper choice); df := 1000 / (n * dt) Hz. With dt <= 0, df
// and every amplitude are 0.
void AmplitudeSpectrum(const std::vector<float>& data, std::vector<float>& spectrum, int n,
                       float dt, float& df, bool cosineTaper);
// The same of the stretch `samples` (its values as samples 1, 2, ..., zero past its end), which
// spares a caller with a stretch inside a longer record a copy of it.
void AmplitudeSpectrum(std::span<const float> samples, std::vector<float>& spectrum, int n,
                       float dt, float& df, bool cosineTaper);
// The same without the taper from `packed`, which holds RealFFT's packing of the samples over n
// values from element 1: the spectrum of a transform already made.
void AmplitudeSpectrumOfTransform(const std::vector<float>& packed, std::vector<float>& spectrum,
                                  int n, float dt, float& df);

}  // namespace tembrix
