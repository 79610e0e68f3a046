// The steps the pipeline applies to the current measurement between reading and drawing: the
// selected range and the transform length, calibration, offset removal, the 50 Hz notch,
// integration and differentiation, the band pass, the vector sum, the spectra and the common
// scale maxima. They work in place on X, Y and Z (the auxiliary channel and the channel groups
// are not processed) and write the result values; the options come as arguments, read from the
// display dialog by the caller.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "processing/peak_wave_values.h"
#include "processing/run_results.h"

namespace tembrix {

struct ComponentTransforms;

// PaddedLength := NextPowerOfTwo(NumberOfSamples), FrequencyIncrement and the selected range: the
// whole record, or with `partRange` the rows within PeakDataRangeStart..PeakDataRangeEnd (peak
// data) or the samples within DataRangeStart..DataRangeEnd seconds (wave data, shifted by
// TimeDelay), kept inside the record and at least one sample long.
void ComputeDataRange(DataKind kind, bool partRange);

// Factors for X, Y and Z at 1 to 3; an empty one leaves its component unscaled.
using CalibrationFactors = std::array<std::optional<double>, 4>;
// The factors as the three edits hold them: an empty text gives none, any other text must be a
// number (EConvertError otherwise).
CalibrationFactors CalibrationFactorsFromTexts(std::string_view x, std::string_view y,
                                               std::string_view z);
// Multiplies samples 1..N of X, Y and Z by their factors; peak data also clear
// PeakCalibrationChanged.
void ScaleByCalibrationFactors(DataKind kind, const CalibrationFactors& factors);

// Subtracts each component's mean from its samples; samples that are exactly 0 (a gap, the zero
// tail) stay 0.
void RemoveOffset();

// Removes 48 to 52 Hz, with `harmonics` also the same band around every multiple of 50 Hz up to
// the Nyquist frequency, from X, Y and Z.
void ApplyNotchFilter(bool harmonics);

// Integrates (kIntegrate) or differentiates (kDifferentiate) X, Y and Z once, with the edge taper
// of `taperWidth` samples (TaperEdit).
void ConvertDimension(int mode, int taperWidth);

// Dimensions as the items of the dimension radio groups: 0 displacement, 1 velocity, 2
// acceleration. Converts from the recorded to the working dimension, one step per item between
// them.
void ConvertBetweenDimensions(int recorded, int working, int taperWidth);

// The items of BandpassTaper, beside their names in the enum's order.
enum class BandpassTaper { kCosine = 0, kButterworth = 1 };
inline constexpr std::array kBandpassTaperNames = {"cosine", "butterworth"};
// Band pass from `low` to `high` Hz with flanks of a tenth of the band on either side.
void ApplyBandpass(float low, float high, BandpassTaper taper);

// VectorSumTrace := the per-sample length of (X, Y, Z).
void ComputeVectorSum();

// What the spectra take from the display dialog.
struct SpectrumOptions {
  bool cosineTaper = false;  // TaperTimeSeries "cos"
  FrequencySpectrumArt art = FrequencySpectrumArt::kAmplitude;
};

// The amplitude (or power) spectrum of the selected range of `source` into `spectrum`;
// PaddedLength becomes the range's transform length and NumberOfSpectrumValues half of it. A
// range of zeros gives a zero spectrum and leaves FrequencyIncrement as it was.
void ComputeSpectrum(const TSingleDynArray& source, TSingleDynArray& spectrum,
                     const SpectrumOptions& options);
// The spectra of X, Y, Z and, with 4 or 8 channels, of the auxiliary channel; those of X, Y and Z
// from `transforms` where they transform the same samples.
void ComputeAllSpectra(const SpectrumOptions& options,
                       const ComponentTransforms* transforms = nullptr);

// TimeSeriesMaximum over the whole record and SpectrumMaximum over the spectra (or, for the band
// types of `art`, over their bands in the shown window, as `results` hold them or, where they hold
// none of this art, as the spectra give them now). The caller then refreshes the dialog's scale
// fields.
void ComputeScaleMaxima(FrequencySpectrumArt art, const RunResults& results = RunResults{});

}  // namespace tembrix
