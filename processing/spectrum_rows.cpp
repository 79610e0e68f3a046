/*
 * Builds the spectrum file's rows, one column per given spectrum in order. Line spectra give the
 * bins of the window SetShownSpectrumWindow last set, each at (bin - 1) times the frequency
 * increment. Octave and third-octave spectra give their band values at the band centres.
 */
#include "processing/spectrum_rows.h"

#include <algorithm>
#include <charconv>

#include "processing/result_values.h"
#include "processing/shown_values.h"

namespace tembrix {
namespace {

SpectrumRows LineRows(const std::vector<const TSingleDynArray*>& spectra) {
  SpectrumRows rows;
  const int count = std::max(SpectrumBinCount, 0);
  rows.frequencies.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows.frequencies[static_cast<size_t>(i)] =
        static_cast<double>(SpectrumFirstBin - 1 + i) * FrequencyIncrement;
  }
  for (const TSingleDynArray* spectrum : spectra) {
    std::vector<double>& column = rows.channels.emplace_back(static_cast<size_t>(count), 0.0);
    for (int i = 0; i < count; ++i) {
      const size_t bin = static_cast<size_t>(SpectrumFirstBin + i);
      // Bins past the end of a shorter spectrum stay 0.
      if (bin < spectrum->size()) column[static_cast<size_t>(i)] = (*spectrum)[bin];
    }
  }
  return rows;
}

// The centre as its digits read (1.6, not the 1.60000002 that the 32-bit value holds).
double CentreFrequency(float centre) {
  char digits[32];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), centre);
  double value = centre;
  // to_chars writes the shortest digits that read back as the same float, and read as a double
  // they give the decimal value; if parsing fails, the widened float is kept.
  std::from_chars(std::begin(digits), written.ptr, value);
  return value;
}

SpectrumRows BandRows(FrequencySpectrumArt art,
                      const std::vector<const TSingleDynArray*>& spectra) {
  const bool thirdOctave = IsThirdOctaveArt(art);
  SpectrumRows rows;
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  for (int band = 1; band <= bands; ++band) {
    rows.frequencies.push_back(
        CentreFrequency(thirdOctave ? ThirdOctaveBandCentres[band] : OctaveBandCentres[band]));
  }
  for (const TSingleDynArray* spectrum : spectra) {
    // BandRows is reached only for octave and third-octave art, for which ComputeSpectrumResults
    // always sets bands.
    const BandSpectrum values = *ComputeSpectrumResults(*spectrum, art).bands;
    // Element 0 is skipped, as the centres start at band 1.
    rows.channels.emplace_back(values.values.begin() + 1, values.values.end());
  }
  return rows;
}

}  // namespace

SpectrumRows SpectrumFileRows(FrequencySpectrumArt art,
                              const std::vector<const TSingleDynArray*>& spectra) {
  if (IsOctaveArt(art) || IsThirdOctaveArt(art)) return BandRows(art, spectra);
  return LineRows(spectra);
}

}  // namespace tembrix
