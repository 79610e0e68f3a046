/*
 * Defines the process-wide result and display state that the header declares, with its start
 * values. Readers see whatever the last processing step or window action wrote. ResetResultValues
 * writes every one of these variables back to its start value. ClearRecordedResults resets only
 * the RMS and KB maxima and leaves the selected range and the display settings as they are.
 */
#include "processing/result_values.h"

namespace tembrix {

double TimeSeriesMaximum = 0.0;
double SpectrumMaximum = 0.0;
int32_t NumberOfSpectrumValues = 0;
int32_t FirstSelectedSample = 0;
int32_t LastSelectedSample = 0;
int32_t NumberOfSelectedSamples = 0;
float FrequencyIncrement = 0.0f;
int32_t SpectrumFirstBin = 0;
int32_t SpectrumLastBin = 0;
int32_t SpectrumBinCount = 0;
FourResultValues RMSMaxima{};
FourResultValues KBFMaxima{};
double DataRangeStart = 0.0;
double DataRangeEnd = 0.0;
TDateTime PeakDataRangeStart = 0.0;
TDateTime PeakDataRangeEnd = 0.0;
double LastCursorTime = 0.0;
bool CaptionWithValues = true;
// 0.001 is the wave-data value: times in ms.
double TimeScaleFactor = 0.001;
bool IsWaveData = true;
float KBHighPassFrequency = 5.6f;
float KBHighCutFrequency = 80.0f;
bool PeakCalibrationChanged = false;
double ScreenScale = 1.0;

// Index 0 holds 0, so band k sits at index k, as the header's from-index-1 rule needs.
const std::array<float, kOctaveBands + 1> OctaveBandCentres = {0,     1,  2,   4,   8,  16,
                                                               31.5f, 63, 125, 250, 500};
// 3.1, not the nominal 3.15: labels, band edges and the spectrum file all use this value.
const std::array<float, kThirdOctaveBands + 1> ThirdOctaveBandCentres = {
    0,     1,  1.25f, 1.6f, 2,  2.5f, 3.1f, 4,   5,   6.3f, 8,   10,  12.5f, 16,  20, 25,
    31.5f, 40, 50,    63,   80, 100,  125,  160, 200, 250,  315, 400, 500,   630, 800};

void ClearRecordedResults() {
  RMSMaxima = {};
  KBFMaxima = {};
}

// Each value here must match its initialiser above; a variable added above but not here would keep
// its last value across a reset.
void ResetResultValues() {
  TimeSeriesMaximum = 0.0;
  SpectrumMaximum = 0.0;
  NumberOfSpectrumValues = 0;
  FirstSelectedSample = 0;
  LastSelectedSample = 0;
  NumberOfSelectedSamples = 0;
  FrequencyIncrement = 0.0f;
  SpectrumFirstBin = 0;
  SpectrumLastBin = 0;
  SpectrumBinCount = 0;
  // Shares the RMS and KB reset with ClearRecordedResults, so the two cannot drift apart.
  ClearRecordedResults();
  DataRangeStart = 0.0;
  DataRangeEnd = 0.0;
  PeakDataRangeStart = 0.0;
  PeakDataRangeEnd = 0.0;
  LastCursorTime = 0.0;
  CaptionWithValues = true;
  TimeScaleFactor = 0.001;
  IsWaveData = true;
  KBHighPassFrequency = 5.6f;
  KBHighCutFrequency = 80.0f;
  PeakCalibrationChanged = false;
  ScreenScale = 1.0;
}

}  // namespace tembrix
