/*
 * Remembers peak-wave values for the five stretches most recently computed with transforms, in a
 * ring of answers. Each answer is keyed by everything the computation reads: a hash of the
 * samples, the count, the peak position, the global time scale and increment, and the options. A
 * lookup compares the whole key. A miss computes the values, stores them in the slot filled
 * longest ago, and advances the ring.
 */
#include "processing/peak_wave_memo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "processing/result_values.h"

namespace tembrix {
namespace {

// Four components and the auxiliary channel.
constexpr size_t kRememberedStretches = 5;

struct Question {
  size_t fingerprint = 0;  // of the stretch's samples
  int count = 0;
  int peakPosition = 0;
  double timeScale = 0.0;
  float interval = 0.0f;
  bool velocityData = false;
  bool showDisplacement = false;
  bool showAcceleration = false;
  std::optional<float> displacementLowCorner;
  std::optional<float> accelerationHighCorner;
  int taperWidth = 0;
  bool operator==(const Question&) const = default;
};

struct Answer {
  Question question;
  PeakWaveValues values;
};

size_t Fingerprint(const TSingleDynArray& samples, int first, int count) {
  // Hashes the raw bytes of samples[first..first + count - 1]; the caller has checked that these
  // lie inside the array.
  const std::string_view bytes(reinterpret_cast<const char*>(samples.data() + first),
                               static_cast<size_t>(count) * sizeof(float));
  return std::hash<std::string_view>{}(bytes);
}

PeakWaveValues Compute(const TSingleDynArray& samples, int first, int count, int peakPosition,
                       const PeakWaveOptions& options) {
  std::optional<PeakWaveValues> values;
  // The computation reads its stretch from element 1: a range further on is copied.
  if (first == 1) {
    values = ComputePeakWaveValues(samples, peakPosition, count, TimeScaleFactor, TimeIncrement,
                                   options);
  } else {
    TSingleDynArray range(static_cast<size_t>(count) + 1, 0.0f);
    // samples[first..first + count - 1] go to range[1..count], and element 0 stays 0; with first 5
    // and count 3, samples[5..7] become range[1..3].
    std::copy_n(samples.begin() + first, count, range.begin() + 1);
    values =
        ComputePeakWaveValues(range, peakPosition, count, TimeScaleFactor, TimeIncrement, options);
  }
  // When the computation gives no values, the default PeakWaveValues is returned.
  return values.value_or(PeakWaveValues{});
}

}  // namespace

PeakWaveValues RememberedPeakWaveValues(const TSingleDynArray& samples, int first, int count,
                                        int peakPosition, const PeakWaveOptions& options) {
  const bool transforms =
      options.velocityData && (options.showDisplacement || options.showAcceleration);
  // first + count <= size keeps the last index, first + count - 1, inside the array.
  const bool inside = first >= 1 && count >= 1 &&
                      static_cast<size_t>(first) + static_cast<size_t>(count) <= samples.size();
  // Without transforms the values cost less than the fingerprint would.
  if (!transforms || !inside) return Compute(samples, first, count, peakPosition, options);

  // The ring and its write position persist from call to call.
  static std::array<Answer, kRememberedStretches> answers;
  static size_t next = 0;
  const Question question{Fingerprint(samples, first, count),
                          count,
                          peakPosition,
                          TimeScaleFactor,
                          TimeIncrement,
                          options.velocityData,
                          options.showDisplacement,
                          options.showAcceleration,
                          options.displacementLowCorner,
                          options.accelerationHighCorner,
                          options.taperWidth};
  for (const Answer& answer : answers) {
    // Unfilled slots hold a count of 0, so they never match a question, whose count is at least 1.
    if (answer.question == question) return answer.values;
  }
  const PeakWaveValues values = Compute(samples, first, count, peakPosition, options);
  answers[next] = {question, values};
  // next cycles 0 to 4, so the slot overwritten is always the one written longest ago.
  next = (next + 1) % kRememberedStretches;
  return values;
}

}  // namespace tembrix
