#include "data/fft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/fft_engine.h"
#include "data/magnitude_peak.h"

namespace tembrix {
namespace {

constexpr int64_t kLargestTransform = int64_t{1} << 30;

// A transform of n values over `data` used from index 1: n a power of two that the array holds.
bool FitsTransform(const std::vector<float>& data, int64_t n) {
  return n >= 2 && std::has_single_bit(static_cast<uint64_t>(n)) &&
         static_cast<int64_t>(data.size()) > n;
}

bool IsOddInteger(double x) { return std::fabs(std::fmod(x, 2.0)) == 1.0; }

// 1 - cos ramp over the first and last 100 samples; the end ramp wins where both apply.
float TaperWeight(int i, int n) {
  constexpr double kQuarterTurnPerSample = 0.01 * 1.570796327;
  double w = 1.0;
  if (i <= 100) w = 1.0 - std::cos(i * kQuarterTurnPerSample);
  if (i >= n - 100) w = 1.0 - std::cos((n - i) * kQuarterTurnPerSample);
  return static_cast<float>(w);
}

// The ramps of TaperWeight on samples[1..n].
void Taper(std::vector<float>& samples, int n) {
  for (int i = 1; i <= std::min(100, n); ++i) samples[i] *= TaperWeight(i, n);
  for (int i = std::max(101, n - 100); i <= n; ++i) samples[i] *= TaperWeight(i, n);
}

// Turns the transform's packing in place into amplitudes: element k of `bins` becomes
// sqrt(2 (re^2 + im^2)) x scale of the pair at 2k - 1, 2k. Each stretch of results goes through
// a small buffer, as writing in place where the pairs are read keeps the loop from being
// vectorised; a stretch is stored only after its pairs were read, and before any pair it covers.
void PackedAmplitudes(std::vector<float>& packed, int bins, double scale) {
  constexpr int kStretch = 256;
  float amplitudes[kStretch];
  for (int first = 1; first <= bins; first += kStretch) {
    const int count = std::min(kStretch, bins - first + 1);
    const float* pairs = packed.data() + 2 * first - 1;
    for (int j = 0; j < count; ++j) {
      const double re = pairs[2 * j], im = pairs[2 * j + 1];
      amplitudes[j] = static_cast<float>(std::sqrt(2.0 * (re * re + im * im)) * scale);
    }
    std::copy_n(amplitudes, count, packed.begin() + first);
  }
}

// df := 1000 / (n * dt), 0 without a positive interval; true when n is a transform length, for
// which the spectrum then holds n + 1 elements.
bool PrepareSpectrum(std::vector<float>& spectrum, int n, float dt, float& df) {
  const double duration = static_cast<double>(n) * dt;
  df = duration > 0 ? static_cast<float>(1000.0 / duration) : 0.0f;
  if (n < 2 || !std::has_single_bit(static_cast<unsigned>(n))) return false;
  if (static_cast<int64_t>(spectrum.size()) <= n) spectrum.resize(static_cast<size_t>(n) + 1);
  return true;
}

// The transform packed in spectrum[1..n] made its amplitudes, without the DC and Nyquist terms.
void TransformToAmplitudes(std::vector<float>& spectrum, int n, float dt) {
  spectrum[1] = 0.0f;
  spectrum[2] = 0.0f;
  // Without a positive sample interval there is no spectrum to speak of: all amplitudes are 0.
  PackedAmplitudes(spectrum, n / 2, dt > 0 ? 0.001 * dt : 0.0);
}

}  // namespace

int SignOf(float x) { return x >= 0 ? 1 : -1; }

double RealPower(double base, double exponent) {
  if (std::fabs(base) <= 1e-20) return 0.0;
  const double magnitude = static_cast<float>(std::exp(exponent * std::log(std::fabs(base))));
  // A negative base keeps its sign under an odd integer power, as the ordinary power has it.
  return base < 0 && IsOddInteger(exponent) ? -magnitude : magnitude;
}

std::string TooManySamplesMessage(int64_t n) {
  return "too many samples for the FFT: " + std::to_string(n) + " (at most " +
         std::to_string(kLargestTransform) + ")";
}

int NextPowerOfTwo(int64_t n) {
  if (n > kLargestTransform) return 0;
  if (n <= 2) return 2;
  return static_cast<int>(std::bit_ceil(static_cast<uint64_t>(n)));
}

float SignedPeak(const std::vector<float>& data, int n) {
  const int64_t last = std::min<int64_t>(n, static_cast<int64_t>(data.size()) - 1);
  if (last < 1) return 0.0f;
  return data[static_cast<size_t>(FirstLargestMagnitudeIndex(data, 1, last))];
}

void ComplexFFT(std::vector<float>& data, int nn, int isign) {
  if (isign == 0 || nn < 2 || !FitsTransform(data, 2 * int64_t{nn})) return;
  fft_engine::ComplexTransform(data.data() + 1, static_cast<size_t>(nn), isign > 0 ? 1 : -1);
}

void RealFFT(std::vector<float>& data, int n, int isign) {
  if (isign == 0 || !FitsTransform(data, n)) return;
  if (isign == 1) {
    fft_engine::RealForward(data.data() + 1, static_cast<size_t>(n));
  } else {
    fft_engine::RealInverse(data.data() + 1, static_cast<size_t>(n));
  }
}

void InverseRealFFTUnordered(std::vector<float>& data, int n) {
  if (FitsTransform(data, n))
    fft_engine::RealInverseUnordered(data.data() + 1, static_cast<size_t>(n));
}

void ReorderInverseRealFFT(std::vector<float>& data, int n) {
  if (FitsTransform(data, n)) fft_engine::ReorderInverse(data.data() + 1, static_cast<size_t>(n));
}

void PrepareTransforms(int n) {
  if (n > 0) fft_engine::PrepareTables(static_cast<size_t>(n));
}

void RealForwardFFT(std::span<const float> samples, std::vector<float>& out, int n) {
  if (n < 2 || !std::has_single_bit(static_cast<unsigned>(n)) ||
      samples.size() < static_cast<size_t>(n)) {
    return;
  }
  if (static_cast<int64_t>(out.size()) <= n) out.resize(static_cast<size_t>(n) + 1);
  fft_engine::RealForward(samples.data(), out.data() + 1, static_cast<size_t>(n));
}

void AmplitudeSpectrum(const std::vector<float>& data, std::vector<float>& spectrum, int n,
                       float dt, float& df, bool cosineTaper) {
  const size_t held = data.empty() ? 0 : data.size() - 1;
  AmplitudeSpectrum(std::span(data).subspan(std::min<size_t>(held, 1), held), spectrum, n, dt, df,
                    cosineTaper);
}

void AmplitudeSpectrum(std::span<const float> samples, std::vector<float>& spectrum, int n,
                       float dt, float& df, bool cosineTaper) {
  if (!PrepareSpectrum(spectrum, n, dt, df)) return;

  if (!cosineTaper && samples.size() >= static_cast<size_t>(n)) {
    RealForwardFFT(samples, spectrum, n);
  } else {
    // Samples the stretch does not hold count as the zero tail of the padded stretch.
    const size_t held = std::min(samples.size(), static_cast<size_t>(n));
    std::copy_n(samples.begin(), held, spectrum.begin() + 1);
    std::fill(spectrum.begin() + 1 + static_cast<ptrdiff_t>(held), spectrum.begin() + 1 + n, 0.0f);
    if (cosineTaper) Taper(spectrum, n);
    RealFFT(spectrum, n, 1);
  }
  TransformToAmplitudes(spectrum, n, dt);
}

void AmplitudeSpectrumOfTransform(const std::vector<float>& packed, std::vector<float>& spectrum,
                                  int n, float dt, float& df) {
  if (!PrepareSpectrum(spectrum, n, dt, df) || static_cast<int64_t>(packed.size()) <= n) return;
  std::copy_n(packed.begin() + 1, n, spectrum.begin() + 1);
  TransformToAmplitudes(spectrum, n, dt);
}

}  // namespace tembrix
