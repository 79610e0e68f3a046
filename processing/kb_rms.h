// KB and RMS values: each reduces the X, Y and Z traces of the current measurement to one number
// per component. KBFmax is the largest running KB_F value (a first-order high pass and an
// optional high cut, then an exponentially weighted RMS with the time constant 125 ms); the RMS
// values are the largest RMS over a trailing window, or the RMS of a whole range.
//
// Both run as linear recursions: KB_F(i) and RMS(i) follow from the value at i - 1 in constant
// time, so a record of a million samples costs a million steps, not a million squared.
#pragma once

#include <array>
#include <cstdint>

#include "data/vibration_funct.h"

namespace tembrix {

struct ComponentTransforms;

// The items of the display dialog's KBTimeRange, beside their names in the enum's order.
enum class KBTimeRange { kTotalTime = 0, kWindow125ms = 1 };
inline constexpr std::array kKBTimeRangeNames = {"tot.time", "125 ms"};

// The items of RMSTimeRange, beside their names in the enum's order.
enum class RMSTimeRange { kTotal = 0, kSlow1s = 1, kFast125ms = 2, k2s = 3, k5s = 4 };
inline constexpr std::array kRMSTimeRangeNames = {"total timerange", "slow rms (1 s)",
                                                  "fast rms (125 ms)", "2 s", "5 s"};

// What the KB evaluation takes from the display dialog.
struct KBOptions {
  float highPassFrequency = 5.6f;  // "high pass:", Hz
  float highCutFrequency = 80.0f;  // "high cut:", Hz
  bool highPass = true;            // KBHighPassCheck
  bool highCut = true;             // KBHighCutCheck
  KBTimeRange timeRange = KBTimeRange::kTotalTime;

  bool operator==(const KBOptions&) const = default;
};

// KB_F(i) for i = 1..last of the frequency-weighted velocity v (from index 1), at the sample
// interval dt in ms: sqrt((dt / tau) * sum over j of exp(-(i - j) dt / tau) v(j)^2) with tau =
// 125 ms, j from 1 ("tot.time") or over the last Round(tau / dt) + 1 samples ("125 ms").
// Element 0 is unused; with dt <= 0 every value is 0.
TSingleDynArray RunningKBValues(const TSingleDynArray& weighted, int last, float dt,
                                KBTimeRange range);

// RMS(i) for i = 1..last over the trailing window of `window` + 1 samples (fewer at the start).
TSingleDynArray RunningRMSValues(const TSingleDynArray& samples, int last, int64_t window);

// The window of `range` in samples at the interval dt in ms; 0 for "total timerange".
int64_t RMSWindowSamples(RMSTimeRange range, float dt);

// What the KB evaluation reads of a record.
struct KBRecord {
  std::array<const TSingleDynArray*, 3> velocities{};  // X, Y and Z from index 1
  int numberOfSamples = 0;
  float timeIncrement = 0.0f;    // ms
  float filterTimeScale = 0.0f;  // the sample interval as the filters take it
  int firstSelected = 1;
  int lastSelected = 0;
  // The velocities' transforms when a run made them, taken instead of transforming them again.
  const ComponentTransforms* transforms = nullptr;
};

// The current measurement's traces and selected range, with the run's transforms of them.
KBRecord CurrentKBRecord(const ComponentTransforms* transforms = nullptr);

// The largest KB_F of X, Y and Z over the record's selected range.
std::array<double, 3> ComputeKBValues(const KBRecord& record, const KBOptions& options);

// ComputeKBValues of the current measurement into KBFMaxima[1..3]; KBHighPassFrequency and
// KBHighCutFrequency take the options' corners.
void ComputeCurrentKBValues(const KBOptions& options,
                            const ComponentTransforms* transforms = nullptr);
// RMSMaxima[1..3] over the selected range.
void ComputeRunningRMS(RMSTimeRange range);
// RMSMaxima[1..3] over the whole record, whatever the selected range.
void ComputeTotalRMS();

}  // namespace tembrix
