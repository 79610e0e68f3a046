// Display state of the main window's module and what the processing steps leave for the run's
// results (processing/run_results.h), which alone carry the result values to the charts, the
// report, the exports and the tools.
#pragma once

#include <array>
#include <cstdint>

#include "data/components.h"
#include "vcl/core/date_time.h"

namespace tembrix {

using FiveResultValues = ComponentValues<double, Component::kVectorSum>;
using FourResultValues = ComponentValues<double, Component::kAux>;
// DIN 4150-3 band maxima vB1, vB2, vB3 of X (1 to 3), Y (4 to 6) and Z (7 to 9).
using BandMaximaValues = std::array<double, 10>;

// Largest absolute sample of X, Y and Z over the whole record.
extern double TimeSeriesMaximum;
// Largest absolute spectrum value of X, Y and Z, or the largest band value for band spectra.
extern double SpectrumMaximum;
// Values of each spectrum of the last spectrum step (the transform length div 2).
extern int32_t NumberOfSpectrumValues;

// The selected range of samples (rows for peak data), 1-based.
extern int32_t FirstSelectedSample;
extern int32_t LastSelectedSample;
extern int32_t NumberOfSelectedSamples;

// Spacing of the spectrum values in Hz.
extern float FrequencyIncrement;

// The spectrum values shown by the last spectrum drawing: value k lies at (k - 1) *
// FrequencyIncrement Hz. The spectrum arrays are never shifted; readers go through this window.
extern int32_t SpectrumFirstBin;
extern int32_t SpectrumLastBin;
extern int32_t SpectrumBinCount;

// What the RMS and KB steps leave for the run's results; their auxiliary entry is never written.
extern FourResultValues RMSMaxima;
extern FourResultValues KBFMaxima;

// Selected time range of wave data, in seconds.
extern double DataRangeStart;
extern double DataRangeEnd;
// Selected range of peak data.
extern TDateTime PeakDataRangeStart;
extern TDateTime PeakDataRangeEnd;

// Time under the mouse when the hodogram was last redrawn from a mouse move.
extern double LastCursorTime;
// The report's chart captions carry the result values; the report's options set it for its own
// charts, whose drawing reads it. The main window's charts always carry them.
extern bool CaptionWithValues;
// Seconds per time unit of the record: 0.001 for wave data (ms), 1.0 for peak data.
extern double TimeScaleFactor;
extern bool IsWaveData;
// KB corner frequencies in Hz.
extern float KBHighPassFrequency;
extern float KBHighCutFrequency;
// A peak calibration option changed since the last peak calibration.
extern bool PeakCalibrationChanged;
// Screen pixels per inch divided by 96.
extern double ScreenScale;

inline constexpr int kOctaveBands = 10;
inline constexpr int kThirdOctaveBands = 30;
// Band centre frequencies in Hz, from index 1.
extern const std::array<float, kOctaveBands + 1> OctaveBandCentres;
extern const std::array<float, kThirdOctaveBands + 1> ThirdOctaveBandCentres;

// Restores every value above to its value at program start.
void ResetResultValues();
// The values the KB and RMS steps leave, back to their start.
void ClearRecordedResults();

}  // namespace tembrix
