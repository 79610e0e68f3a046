// The 50 Hz notch with its harmonics as one weight table: the band stops from f - 2 to f + 2 Hz
// around 50 Hz and its multiples, multiplied together, so that one transform pair per trace
// removes them all.
#pragma once

#include <cstdint>
#include <vector>

namespace tembrix {

inline constexpr float kMainsFrequency = 50.0f;

// weights[m] for the pairs m = 1 .. n/2 - 1 of an n-point transform (n a power of two) at the
// sample interval timeScale in microseconds, for FFTApplyWeights: the product of the band stops
// FFTFilterWeights gives around 50 Hz and its multiples 2 .. `multiples`. Each band stop changes
// only the few pairs near its frequency and is applied there alone, so the table costs one pass
// however many multiples lie below the Nyquist frequency.
std::vector<float> NotchWeights(int n, float timeScale, int64_t multiples);

}  // namespace tembrix
