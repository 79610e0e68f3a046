// The two kinds of data the program reads: sampled time series, or one row of peak values per
// interval.
#pragma once

namespace tembrix {

enum class DataKind { kWave, kPeak };  // the items "wavedata" and "peakdata" of FileType

}  // namespace tembrix
