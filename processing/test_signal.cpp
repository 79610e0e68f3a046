#include "processing/test_signal.h"

#include <algorithm>
#include <cmath>

namespace tembrix {

namespace {

// pi / 2 as the generator has always written it; the phase and the edge weights use this value.
constexpr double kHalfPi = 1.570796327;
// The cosine-shaped rise and fall at either end are this many samples long.
constexpr int32_t kEdgeSamples = 100;
// The cosine of the running phase is carried from sample to sample by a rotation and taken afresh
// from the phase at the start of every block, which keeps the rounding of the rotation far below
// a float's resolution while costing one sine and cosine per block.
constexpr int32_t kRotationBlock = 64;

double EdgeWeight(int32_t i, int32_t count) {
  double weight = 1.0;
  if (i <= kEdgeSamples) weight = 1.0 - std::cos(i * 0.01 * kHalfPi);
  // Where both ends overlap (short signals) the falling edge wins.
  if (i >= count - kEdgeSamples) weight = 1.0 - std::cos((count - i) * 0.01 * kHalfPi);
  return weight;
}

// cos and sin of an angle, turned by adding angles.
struct Rotation {
  double cosine = 1.0;
  double sine = 0.0;
  Rotation TurnedBy(const Rotation& by) const {
    return {cosine * by.cosine - sine * by.sine, sine * by.cosine + cosine * by.sine};
  }
};

}  // namespace

std::optional<int32_t> TestSignalSampleCount(double duration, double timeIncrement) {
  if (!(timeIncrement > 0.0)) return 0;
  double intervals = 1000.0 * duration / timeIncrement;
  // Decimal increments have no exact binary form: 3 s at 0.3 ms must give 10000 intervals, not
  // the 9999.999... that the nearest binary values may divide to.
  constexpr double kWholeTolerance = 1e-9;
  const double nearest = std::round(intervals);
  if (std::fabs(intervals - nearest) <= kWholeTolerance * std::max(1.0, std::fabs(nearest))) {
    intervals = nearest;
  }
  const double count = std::trunc(intervals) + 1.0;
  if (std::isnan(count)) return 0;
  if (count > static_cast<double>(kMaxTestSignalSamples)) return std::nullopt;
  return static_cast<int32_t>(std::max(count, 0.0));
}

void GenerateTestSamples(const TestSignalParameters& parameters, int32_t count,
                         std::vector<float>& samples) {
  const double damping = std::min(parameters.Damping, 100.0);
  const double fmin = parameters.MinFrequency;
  const double sweepSpan =
      parameters.Form == TestSignalForm::kSweep ? parameters.MaxFrequency - fmin : 0.0;
  // The phase advances by the increment the record holds, so the time axis and the signal agree.
  const double phasePerHz =
      0.001 * double{static_cast<float>(parameters.TimeIncrement)} * 4 * kHalfPi;
  // The phase step grows by the same amount from sample to sample: a rotation of its own.
  const double stepGrowth = count > 0 ? phasePerHz * sweepSpan / count : 0.0;
  const Rotation growth{std::cos(stepGrowth), std::sin(stepGrowth)};
  const double perSample = count > 0 ? 1.0 / count : 0.0;
  double phase = 0.0;
  Rotation at;
  Rotation step;
  for (int32_t i = 1; i <= count; ++i) {
    const double progress = (i - 1) * perSample;
    const double stepAngle = phasePerHz * (fmin + sweepSpan * progress);
    if ((i - 1) % kRotationBlock == 0) {
      at = {std::cos(phase), std::sin(phase)};
      step = {std::cos(stepAngle), std::sin(stepAngle)};
    }
    double weight = 1.0;
    if (i <= kEdgeSamples || i >= count - kEdgeSamples) weight = EdgeWeight(i, count);
    const double decay = 1.0 - 0.01 * damping * progress;
    samples[static_cast<size_t>(i)] =
        static_cast<float>(at.cosine * (weight * parameters.Amplitude * decay));
    phase += stepAngle;
    at = at.TurnedBy(step);
    step = step.TurnedBy(growth);
  }
}

}  // namespace tembrix
