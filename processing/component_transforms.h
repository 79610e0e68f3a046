// The forward transforms of X, Y and Z as the processing leaves them. The spectra, the KB
// weighting and the DIN bands each transform the same processed samples over the record's
// transform length: a run that needs more than the spectra makes the transforms once and hands
// them to each, which takes them where its own transform would read the same samples.
#pragma once

#include <array>

#include "data/vibration_funct.h"
#include "processing/component_traces.h"

namespace tembrix {

class ComponentTransforms {
 public:
  // The transforms of the current measurement's X, Y and Z over NextPowerOfTwo(NumberOfSamples).
  static ComponentTransforms OfCurrentMeasurement();

  ComponentTransforms(ComponentTransforms&&) = default;
  ComponentTransforms& operator=(ComponentTransforms&&) = default;
  // Gives the memory of the arrays to the next transforms made: fresh memory would cost a page
  // fault per 4 KB page, more than a transform of it.
  ~ComponentTransforms();

  // RealFFT's packing of `component`'s (1 to 3) samples 1..length, zero where its array ends, from
  // element 1; null unless the transforms were made over `length`.
  const TSingleDynArray* Over(int component, int length) const;

 private:
  ComponentTransforms() = default;

  int padded_ = 0;
  std::array<TSingleDynArray, kComponentCount> packed_;  // X, Y and Z at 0 to 2
};

}  // namespace tembrix
