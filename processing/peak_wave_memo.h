// The wave values around a peak, remembered for the last stretches asked for. The time-series and
// the spectrum chart of a component ask for the same stretch with the same options, and the
// transforms behind the displacement and the acceleration are the costly part of a redraw: they
// run once for both charts.
#pragma once

#include "processing/peak_wave_values.h"

namespace tembrix {

// ComputePeakWaveValues of samples[first..first + count - 1] with the peak at `peakPosition`
// within it, the record's TimeIncrement and TimeScaleFactor; zeros when there is nothing to
// compute. A stretch whose samples, length, peak, interval and options all equal one computed
// lately gives that result again.
PeakWaveValues RememberedPeakWaveValues(const TSingleDynArray& samples, int first, int count,
                                        int peakPosition, const PeakWaveOptions& options);

}  // namespace tembrix
