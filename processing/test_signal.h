// The synthetic test signal: a cosine or a linear frequency sweep with cosine-shaped ends and an
// optional linear decay, sample by sample as the generator defines it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tembrix {

enum class TestSignalForm { kCosine, kSweep };

struct TestSignalParameters {
  TestSignalForm Form = TestSignalForm::kCosine;
  double Amplitude = 1.0;
  double Duration = 5.0;  // seconds
  // Milliseconds, as typed: the sample count is taken from this value, the record and the phase
  // from its 32-bit form, which the measurement holds.
  double TimeIncrement = 1.0;
  double MinFrequency = 20.0;  // Hz; the frequency of the cosine
  double MaxFrequency = 100.0;
  double Damping = 0.0;  // per cent of linear decay over the signal; above 100 counts as 100
};

// Longer signals are refused: they would not fit the record the pipeline works on.
inline constexpr int64_t kMaxTestSignalSamples = 10000000;

// Trunc(1000 duration / increment) + 1 samples (5 s at 1 ms: 5001, at 0.1 ms: 50001); a quotient
// within rounding of a whole number counts as that number. 0 when the increment is not above 0 or
// the count is negative; nothing when it exceeds kMaxTestSignalSamples.
std::optional<int32_t> TestSignalSampleCount(double duration, double timeIncrement);

// samples[1..count] := the signal (the array must hold count + 1 elements); nothing else is
// written.
void GenerateTestSamples(const TestSignalParameters& parameters, int32_t count,
                         std::vector<float>& samples);

}  // namespace tembrix
