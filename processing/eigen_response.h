// The response of a structure with one eigenfrequency f0 to the measured ground motion: each
// component is multiplied in the frequency domain by the normalised transfer function stretched
// to f0, and the largest response over a sweep of eigenfrequencies is kept per component.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "processing/eigen_transfer_table.h"

namespace tembrix {

// The eigenfrequencies min, min + step, ... of a sweep, or the reason why there are none.
struct EigenSweep {
  double min = 0.0;
  double step = 0.0;
  int64_t count = 0;    // the whole steps from min up to max, plus 1
  std::string refusal;  // the error box's text when the sweep cannot run
  double Frequency(int64_t m) const { return (m - 1) * step + min; }  // m from 1
};
EigenSweep PlanEigenSweep(double min, double max, double step);

inline constexpr int kEigenComponents = 4;  // X, Y, Z and the auxiliary channel

// What a sweep keeps of one component: the eigenfrequency with the largest peak (the earlier one
// of equal peaks) and its response.
struct EigenBest {
  double peak = 0.0;
  double frequency = 0.0;
  TSingleDynArray response;
};

// The sweep over the traces of one record. The forward transforms do not depend on f0 and are
// taken once; each eigenfrequency then costs one inverse transform per component.
class EigenResponse {
 public:
  // traces[c] for c = 0..3 (X, Y, Z, auxiliary; nullptr for a component not analysed), each used
  // over samples 1..paddedLength; df is the spacing of the transform's bins in Hz.
  EigenResponse(const std::array<const TSingleDynArray*, kEigenComponents>& traces,
                int paddedLength, float df);

  // The responses for eigenfrequency f0: Responses() and Peaks() hold them until the next step,
  // and Best() takes them where a peak exceeds the one kept.
  void Step(const EigenTransferTable& table, double f0);

  bool Analysed(int c) const { return spectra_[c].size() > 1; }
  const TSingleDynArray& Response(int c) const;
  const std::array<double, kEigenComponents>& Peaks() const { return peaks_; }
  const EigenBest& Best(int c) const { return best_[c]; }

 private:
  int paddedLength_;
  float df_;
  std::array<TSingleDynArray, kEigenComponents> spectra_;
  // The step's, unless it is the best; the samples are put in order only when they are read.
  mutable std::array<TSingleDynArray, kEigenComponents> responses_;
  mutable std::array<bool, kEigenComponents> ordered_{};
  std::array<bool, kEigenComponents> currentIsBest_{};
  std::array<double, kEigenComponents> peaks_{};
  std::array<EigenBest, kEigenComponents> best_;
  std::array<std::vector<float>, 3> factors_;  // per bin, the X, Y and Z column
};

}  // namespace tembrix
