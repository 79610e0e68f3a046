// The result values of one processing run, computed once after the run has processed its record:
// for each result slot the peak of the selected range, its time and the wave around it. The chart
// drawing records them into the result values; the report and the file overview take them from
// here instead of drawing charts to get them.
#pragma once

#include "data/vibration_funct.h"
#include "processing/peak_wave_values.h"
#include "processing/shown_values.h"

namespace tembrix {

// What the results of a trace depend on besides its samples and the selected range.
struct TraceResultsOptions {
  bool waveData = true;
  PeakWaveOptions wave;  // the derived displacement and acceleration
};

struct TraceResults {
  RangePeak peak;         // within the selected range
  double peakTime = 0.0;  // wave data: s on the chart's time axis; peak data: the row's date-time
  // Wave data only; zeros for peak data and for the vector sum, whose wave is not evaluated.
  PeakWaveValues wave;
};

// The results of samples[first..last] recorded in result slot `slot` (1 X, 2 Y, 3 Z, 4 aux, 5
// vector sum).
TraceResults ComputeTraceResults(int slot, const TSingleDynArray& samples, int first, int last,
                                 const TraceResultsOptions& options);

// Every slot of the current measurement (XTrace, YTrace, ZTrace, AuxTrace, VectorSumTrace) over
// the selected range: the run's results until ClearRunResults.
void ComputeRunResults(const TraceResultsOptions& options);
// Forgets the run's results: the record is about to change.
void ClearRunResults();

// The results of `samples` in `slot` over the selected range: the run's, when the run computed
// them from this very array with these options; otherwise computed now (a trace drawn outside a
// run, or with options changed since).
TraceResults SlotResults(int slot, const TSingleDynArray& samples,
                         const TraceResultsOptions& options);

// Writes `results` of `slot` into PeakValues, PeakTimes and, except for the vector sum, the wave
// values; for peak data the dominant frequency is the one `spectrum` gives for the peak row.
void RecordTraceResults(int slot, const TraceResults& results, const TSingleDynArray& spectrum,
                        bool waveData);

// BandMaxima of the current record: computed once per run, recorded whenever asked for.
void RecordBandMaxima();

}  // namespace tembrix
