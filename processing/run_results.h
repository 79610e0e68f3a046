// The result values of one processing run, computed once after the run has processed its record:
// for each component the peak of the selected range, its time, the wave around it and, for peak
// data, the rows as their chart groups them; for each spectrum the shown window's dominant value
// and bands. The chart drawing records them into the result values; the report, the file overview,
// the scale maxima and the spectrum file take them from here instead of computing them again.
#pragma once

#include <optional>

#include "data/vibration_funct.h"
#include "processing/peak_rows.h"
#include "processing/peak_wave_values.h"
#include "processing/result_values.h"
#include "processing/shown_values.h"

namespace tembrix {

// What the results of a trace depend on besides its samples and the selected range.
struct TraceResultsOptions {
  bool waveData = true;
  PeakWaveOptions wave;  // the derived displacement and acceleration
  // Peak data: the groups their charts draw; none for a reader that draws nothing.
  std::optional<PeakRowGrouping> rows;
};

struct TraceResults {
  RangePeak peak;         // within the selected range
  double peakTime = 0.0;  // wave data: s on the chart's time axis; peak data: the row's date-time
  // Wave data only; zeros for peak data and for the vector sum, whose wave is not evaluated.
  PeakWaveValues wave;
  PeakRowGroups rows;  // peak data with options.rows only
};

// The results of samples[first..last], whose values stand at `index` of the result arrays.
TraceResults ComputeTraceResults(ResultIndex index, const TSingleDynArray& samples, int first,
                                 int last, const TraceResultsOptions& options);

// Every component of the current measurement (XTrace, YTrace, ZTrace, AuxTrace, VectorSumTrace)
// over the selected range: the run's results until ClearRunResults.
void ComputeRunResults(const TraceResultsOptions& options);
// The shown window of `range` (SetShownSpectrumWindow), and the results of the X, Y, Z and aux
// spectra over it: the run's until ClearRunResults.
void ComputeRunSpectrumResults(const SpectrumRange& range, FrequencySpectrumArt art);
// Forgets the run's results: the record is about to change.
void ClearRunResults();

// The results of `samples` at `index` over the selected range: the run's, when the run computed
// them from this very array with these options; otherwise computed now (a trace drawn outside a
// run, or with options changed since).
TraceResults RunTraceResults(ResultIndex index, const TSingleDynArray& samples,
                             const TraceResultsOptions& options);

// The results of `spectrum` over the shown window in force: the run's, when the run computed them
// from this very array over this window for this art; otherwise computed now.
SpectrumResults RunSpectrumResults(const TSingleDynArray& spectrum, FrequencySpectrumArt art);

// Writes `results` at `index` into PeakValues, PeakTimes and, except for the vector sum, the wave
// values; for peak data the dominant frequency is the one `spectrum` gives for the peak row.
void RecordTraceResults(ResultIndex index, const TraceResults& results,
                        const TSingleDynArray& spectrum, bool waveData);

// BandMaxima of the current record: computed once per run, recorded whenever asked for.
void RecordBandMaxima();

}  // namespace tembrix
