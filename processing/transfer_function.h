// The transfer function between ground and structure: the amplitude spectra of several files of
// each side are limited to a frequency band and averaged, and the structure average is divided by
// the ground average bin by bin, each with a noise term so that quiet bins do not blow up.
#pragma once

#include <algorithm>
#include <string>

#include "data/vibration_funct.h"

namespace tembrix {

// The band bounds as spectrum bins: element k of a spectrum lies at (k - 1) * df Hz.
struct SpectrumBand {
  int lo = 1;
  int hi = 1;
};

// lo := Round(minFrequency / df) + 1 and hi := Round(maxFrequency / df) + 1, both kept within
// 1 .. spectrumValues + 1, so a bound below 0 Hz or above the Nyquist frequency cannot reach
// outside the spectrum, while a bound at the Nyquist frequency keeps the last value inside the
// band. Without a frequency spacing (df <= 0) the band is empty.
SpectrumBand BandBins(double minFrequency, double maxFrequency, float df, int spectrumValues);

// The bin-by-bin mean of the band-limited spectra of one side. Every spectrum must come from a
// transform of the same length: averaging bins of different spacing would mix frequencies.
class SpectrumAverage {
 public:
  // `expectedPaddedLength` 0 takes the length of the first spectrum added; the structure side
  // passes the ground side's length, which its files must match as well.
  explicit SpectrumAverage(int expectedPaddedLength = 0) : paddedLength_(expectedPaddedLength) {}

  // Adds the spectrum limited to the band: its bins strictly between band.lo and band.hi, up to
  // paddedLength / 2; the bounds and the bins beyond them add nothing. False, adding nothing, when
  // paddedLength differs from the length of the spectra before.
  bool Add(const TSingleDynArray& spectrum, int paddedLength, SpectrumBand band);
  int Files() const { return files_; }
  int PaddedLength() const { return paddedLength_; }
  // The highest bin added: PaddedLength() / 2 once a file is added, 0 before.
  int Bins() const { return std::max(static_cast<int>(sum_.size()) - 1, 0); }
  // The mean over the files added of bin k, 1 <= k <= Bins().
  float MeanAt(int k) const { return sum_[static_cast<size_t>(k)] / static_cast<float>(files_); }
  // The largest of the means, 0 when none is larger.
  float LargestMean() const;

 private:
  int paddedLength_;
  int files_ = 0;
  TSingleDynArray sum_;  // the running sums, in 32 bits as the means themselves
};

// The three spectra the tool shows, each of paddedLength + 1 elements and zero outside the band.
// A run fills the arrays of the run before: a long record's arrays are not made anew each time.
struct TransferFunctionSpectra {
  TSingleDynArray ground;     // the ground mean, without noise
  TSingleDynArray structure;  // the structure mean, without noise
  TSingleDynArray quotient;   // (structure + noise) / (ground + noise), 0 where the divisor is 0
};

// The two sides' means and their quotient over the bins lo..hi, for the ground side's padded
// length; each side's noise term is noisePercent % of its largest mean. The bounds lo and hi are
// cleared in both means, so their quotient is the noise terms'.
void TransferFunctionQuotient(const SpectrumAverage& ground, const SpectrumAverage& structure,
                              SpectrumBand band, double noisePercent,
                              TransferFunctionSpectra& spectra);

// Writes rows k = 1..binCount: the frequency (k - 1) * df and quotient[k], each right-aligned
// in 15 characters with 4 decimals, lines ended by CR LF. False when the file cannot be written.
bool WriteTransferFunctionTable(const std::string& path, const TSingleDynArray& quotient,
                                int binCount, float df);

}  // namespace tembrix
