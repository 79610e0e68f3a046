// The record and the processing run of the pipeline benchmark, shared with the benchmarks that
// take the pipeline as their yardstick.
#pragma once

#include "data/vibration_funct.h"

namespace tembrix {

// A vibration record as a velocity meter gives it: a few tones, mains hum with a harmonic, an
// offset and noise, in arrays of NextPowerOfTwo(count) + 1 with a zero tail, as the current
// measurement.
void LoadPipelineRecord(int count);

// The current measurement made the pipeline's record of a million samples, kept as read so that
// every run starts from it.
class PipelineRecord {
 public:
  PipelineRecord();
  // The record as read back into the current measurement, the last run's results cleared.
  void Restore() const;
  // The processing steps on the current measurement, everyResult adding what the report's options
  // ask for.
  static void Run(bool everyResult);

 private:
  TSingleDynArray x_;
  TSingleDynArray y_;
  TSingleDynArray z_;
};

}  // namespace tembrix
