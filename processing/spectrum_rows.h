// The rows that the spectrum file takes from the spectra of the current measurement.
#pragma once

#include <vector>

#include "data/spectrum_file.h"
#include "data/vibration_funct.h"
#include "processing/peak_wave_values.h"

namespace tembrix {

// Line spectra (amplitude, power): the values the spectrum charts show, SpectrumBinCount of them
// from SpectrumFirstBin on, each at its own frequency, so that a "part" range is written with the
// frequencies it shows. Band spectra: the 10 octave or 30 third-octave band values at the band
// centres. One column per spectrum of `spectra`, in their order.
SpectrumRows SpectrumFileRows(FrequencySpectrumArt art,
                              const std::vector<const TSingleDynArray*>& spectra);

}  // namespace tembrix
