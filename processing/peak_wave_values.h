// Values of one trace that the chart drawing records and the report prints: the wave around a
// peak (zero-crossing frequency, largest derived displacement and acceleration), the value of one
// octave or third-octave band of a shown spectrum, and the DIN 4150-3 band maxima.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

struct ComponentTransforms;

// The items of the display dialog's FrequencySpectrumArt, beside their names in the enum's order.
enum class FrequencySpectrumArt {
  kAmplitude = 0,
  kPower = 1,
  kOctaveMean = 2,
  kOctaveRMS = 3,
  kThirdOctaveMean = 4,
  kThirdOctaveRMS = 5,
};
inline constexpr std::array kFrequencySpectrumArtNames = {
    "amplitude spectrum", "power spectrum",           "Oktave - mean aver.",
    "Oktave - RMS aver.", "1/3 Oktave -  mean aver.", "1/3 Oktave -  RMS aver."};

bool IsOctaveArt(FrequencySpectrumArt art);
bool IsThirdOctaveArt(FrequencySpectrumArt art);

// What the peak-wave values take from the display dialog and the report options.
struct PeakWaveOptions {
  bool velocityData = false;                    // the working dimension is "velocity"
  bool showDisplacement = false;                // ReportShowIntegration
  bool showAcceleration = false;                // ReportShowDifferentiation
  std::optional<float> displacementLowCorner;   // ReportShowIntegrationLowCorner, Hz
  std::optional<float> accelerationHighCorner;  // ReportShowDifferentiationHighCorner, Hz
  int taperWidth = 10;                          // TaperEdit, samples
};

struct PeakWaveValues {
  double zeroCrossingFrequency = 0.0;  // Hz for wave data
  double displacement = 0.0;           // mm from a velocity record in mm/s
  double acceleration = 0.0;           // g from a velocity record in mm/s
};

// 1 / (waveSamples * interval * timeScale): the frequency of a wave of that many samples between
// its zero crossings; 0 when it has no length.
double ZeroCrossingFrequency(int waveSamples, double timeScale, float interval);

// The wave around data[peakIndex] within data[1..count]: the peak's half wave and the one after
// it give the period, so the zero-crossing frequency is 1 / (their samples * interval *
// timeScale). `interval` is the sample interval (ms for wave data), `timeScale` the seconds per
// unit of it. Samples that are exactly 0 count as positive. Nothing when count < 1 or the peak
// lies outside the stretch.
std::optional<PeakWaveValues> ComputePeakWaveValues(const TSingleDynArray& data, int peakIndex,
                                                    int count, double timeScale, float interval,
                                                    const PeakWaveOptions& options);

// The value of one band (1..10 octaves or 1..30 third-octaves) of `spectrum` for the band types
// of `art`, over the shown window in force (SpectrumFirstBin and SpectrumBinCount; the spectrum
// itself is not shifted): the band's sum times the frequency
// increment, or for the RMS types the square root of the sum of squares times it. 0 for the
// other spectrum types, for a band outside the shown values and without a frequency increment.
double ComputeOctaveBandValue(bool thirdOctave, int band, const TSingleDynArray& spectrum,
                              FrequencySpectrumArt art);

// All bands of one spectrum as a band chart shows them.
struct BandSpectrum {
  std::vector<double> values;  // ComputeOctaveBandValue of bands 1..10 or 1..30; element 0 unused
  int largestBand = 1;         // the first band of the largest value
  double rss = 0.0;            // the root of the sum of the squared band values
};
BandSpectrum ComputeBandSpectrum(bool thirdOctave, const TSingleDynArray& spectrum,
                                 FrequencySpectrumArt art);

// The band maxima: at 1..9 the largest absolute DIN 4150-3 line 1, 2 and 3 weighted value of X, Y
// and Z, over the PaddedLength in force from sample 1; a component's transform from `transforms`
// where made over that length.
std::array<double, 10> ComputeBandMaxima(const ComponentTransforms* transforms = nullptr);
// The same over samples first..first + count - 1, zero-padded to NextPowerOfTwo(count): the range
// the results report.
std::array<double, 10> ComputeRangeBandMaxima(int first, int count,
                                              const ComponentTransforms* transforms = nullptr);

}  // namespace tembrix
