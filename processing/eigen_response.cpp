#include "processing/eigen_response.h"

#include <algorithm>
#include <cmath>

#include "data/fft.h"
#include "data/magnitude_peak.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// The table column of each component: the auxiliary channel responds like Z.
constexpr std::array<int, kEigenComponents> kFactorColumn = {0, 1, 2, 2};

}  // namespace

EigenSweep PlanEigenSweep(double min, double max, double step) {
  EigenSweep sweep{min, step, 0, ""};
  if (!(step > 0.0)) {
    sweep.refusal = "frequency step must be greater than 0";
    return sweep;
  }
  // Every eigenfrequency lies within min .. max: a range that is no whole number of steps ends
  // at the last step below the maximum, not one step above it. A quotient within rounding of a
  // whole number (decimal steps have no exact binary form) counts as that number.
  const double steps = (max - min) / step;
  constexpr double kWholeTolerance = 1e-9;
  sweep.count =
      static_cast<int64_t>(std::floor(steps + kWholeTolerance * std::max(1.0, std::fabs(steps)))) +
      1;
  if (sweep.count <= 0) {
    sweep.count = 0;
    sweep.refusal = "nr. of eigenfrequencies <= 0";
  }
  return sweep;
}

EigenResponse::EigenResponse(const std::array<const TSingleDynArray*, kEigenComponents>& traces,
                             int paddedLength, float df)
    : paddedLength_(paddedLength), df_(df) {
  const size_t size = static_cast<size_t>(paddedLength) + 1;
  for (int c = 0; c < kEigenComponents; ++c) {
    if (traces[c] == nullptr) continue;
    TSingleDynArray& w = spectra_[c];
    w.assign(size, 0.0f);
    const size_t held = std::min(size, traces[c]->size());
    std::copy(traces[c]->begin() + 1, traces[c]->begin() + held, w.begin() + 1);
    RealFFT(w, paddedLength, 1);
    w[1] = 0.0f;  // no response to the mean
    w[2] = 0.0f;  // nor to the Nyquist term
    responses_[c].assign(size, 0.0f);
    best_[c].response.assign(size, 0.0f);
  }
  for (std::vector<float>& column : factors_) column.resize(static_cast<size_t>(paddedLength / 2));
}

void EigenResponse::Step(const EigenTransferTable& table, double f0) {
  const int bins = paddedLength_ / 2;
  EigenTransferLookup lookup(table, f0);
  lookup.FillBins(df_, bins, {factors_[0].data(), factors_[1].data(), factors_[2].data()});
  // The inverse transform gives n/2 times the response. Scaling the factors by 2/n as they weight
  // the spectrum instead of the samples after is exact, as n is a power of two, and spares a pass
  // over the samples.
  const float scale = 2.0f / static_cast<float>(paddedLength_);
  for (int c = 0; c < kEigenComponents; ++c) {
    peaks_[c] = 0.0;
    currentIsBest_[c] = false;
    if (!Analysed(c)) continue;
    TSingleDynArray& w = responses_[c];
    const TSingleDynArray& spectrum = spectra_[c];
    const std::vector<float>& h = factors_[kFactorColumn[c]];
    for (int k = 1; k <= bins; ++k) {
      const float factor = h[k - 1] * scale;
      w[2 * k - 1] = spectrum[2 * k - 1] * factor;
      w[2 * k] = spectrum[2 * k] * factor;
    }
    // The largest magnitude does not depend on the samples' order: they are put in order only
    // for a response that is kept or read.
    InverseRealFFTUnordered(w, paddedLength_);
    ordered_[c] = false;
    peaks_[c] = LargestMagnitude(w, paddedLength_);
    if (peaks_[c] > best_[c].peak) {
      ReorderInverseRealFFT(w, paddedLength_);
      best_[c].peak = peaks_[c];
      best_[c].frequency = f0;
      // The best response takes this array over; the next step writes into the one it held.
      std::swap(best_[c].response, w);
      currentIsBest_[c] = true;
    }
  }
}

const TSingleDynArray& EigenResponse::Response(int c) const {
  if (currentIsBest_[c]) return best_[c].response;
  if (!ordered_[c]) {
    ReorderInverseRealFFT(responses_[c], paddedLength_);
    ordered_[c] = true;
  }
  return responses_[c];
}

}  // namespace tembrix
