// The transform engine behind ComplexFFT and RealFFT: 0-based float arrays, sizes already checked
// by the callers (powers of two). The arithmetic is in float; twiddles come from tables computed in
// double once per size and kept for the whole run; a transform allocates nothing.
#pragma once

#include <cstddef>

namespace tembrix::fft_engine {

// In place, unscaled: z holds `count` complex values as interleaved re, im floats, and receives
// Z(k) = sum over j of z(j) exp(sign 2 pi i j k / count). `sign` is +1 or -1; count >= 1.
void ComplexTransform(float* z, size_t count, int sign);

// Forward real transform of x[0 .. n) (n >= 2) with the positive exponent, unscaled, packed:
// x[0] the DC term, x[1] the Nyquist term, x[2k], x[2k + 1] the real and imaginary part of the
// term of frequency index k (k = 1 .. n/2 - 1).
void RealForward(float* x, size_t n);
// The same of in[0 .. n) into out[0 .. n), in left as it was: no copy of the input is made. The
// arrays must not overlap.
void RealForward(const float* in, float* out, size_t n);

// The inverse of RealForward's packing, giving n/2 times the samples.
void RealInverse(float* x, size_t n);
// RealInverse in two parts: the samples with their pairs (2j, 2j + 1) in the bit-reversed order of
// j, then that order undone. Where only the samples' magnitudes matter, such as their largest,
// the first part alone serves and the reordering pass over the whole array is spared.
void RealInverseUnordered(float* x, size_t n);
void ReorderInverse(float* x, size_t n);

// Makes every table that a transform of up to n values reads (each length's is made once for the
// whole run), so that threads that transform side by side afterwards allocate nothing.
void PrepareTables(size_t n);

// The engine is built for two lane widths: four floats, which every processor runs, and eight,
// for x86-64 processors with AVX2 and FMA. The widest the processor has is used; tests switch
// (false when the processor lacks the width, which then stays as it was).
bool UseLaneWidth(size_t lanes);
size_t LaneWidth();

}  // namespace tembrix::fft_engine
