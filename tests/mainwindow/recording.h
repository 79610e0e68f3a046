// The real recording that comes with the tests, and what an independent computation over its
// reference text (every sample as the instrument's integer times its descaling factor) gives.
#pragma once

#include <array>
#include <filesystem>

namespace tembrix::testing {

inline const std::filesystem::path kRecording =
    std::filesystem::path(TEMBRIX_TEST_RECORDINGS) / "seg2" / "monitor-3c.seg2";

struct RecordingComponent {
  // The largest absolute sample in mm/s and its time in s (its index at 1 ms per sample).
  double peak;
  double peakTime;
  // One over the duration of the peak's half wave and the next one.
  double zeroCrossing;
};

// X, Y, Z.
inline constexpr std::array<RecordingComponent, 3> kRecordingComponents = {{
    {0.00104341447, 1.388, 1000.0 / 18},
    {0.00070381117, 0.526, 1000.0 / 10},
    {0.00077333409, 1.506, 1000.0 / 7},
}};

// The largest bin of every component's 2048-point spectrum: bin 102 at 1000 / 2048 Hz.
inline constexpr double kRecordingDominantFrequency = 102 * 1000.0 / 2048;

// The samples are 32-bit floats: their peaks agree with the reference's 11 decimals to float
// precision, not exactly.
inline constexpr double kRecordingPeakTolerance = 1e-10;

}  // namespace tembrix::testing
