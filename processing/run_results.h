// The result values of one processing run, computed once after the run has processed its record:
// for each component the peak of the selected range, its time, the wave around it and, for peak
// data, the rows as their chart groups them; for each spectrum the shown window's dominant value
// and bands. They belong to the record they were computed from: whoever shows that record keeps
// them as a value and hands them to the drawing, the report, the file overview and the scale
// maxima, which record or show them instead of computing them again.
#pragma once

#include <array>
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

  bool operator==(const TraceResultsOptions& other) const;
};

struct TraceResults {
  RangePeak peak;         // within the selected range
  double peakTime = 0.0;  // wave data: s on the chart's time axis; peak data: the row's date-time
  // Wave data only; zeros for peak data and for the vector sum, whose wave is not evaluated.
  PeakWaveValues wave;
  PeakRowGroups rows;  // peak data with options.rows only
};

// The peak of samples[first..last] (as far as the array holds them) and its time, as TraceResults
// hold them: what the results of a trace begin with, and all the file overview needs of them.
struct TimedPeak {
  RangePeak peak;
  double peakTime = 0.0;
};
TimedPeak ComputeTimedPeak(const TSingleDynArray& samples, int first, int last, bool waveData);

// The results of samples[first..last], whose values stand at `index` of the result arrays.
TraceResults ComputeTraceResults(ResultIndex index, const TSingleDynArray& samples, int first,
                                 int last, const TraceResultsOptions& options);

// The shown window of the spectra and the kind of spectrum their results were computed for.
struct SpectrumWindow {
  SpectrumRange range;
  FrequencySpectrumArt art = FrequencySpectrumArt::kAmplitude;

  bool operator==(const SpectrumWindow&) const = default;
};

// The results of one record.
struct RunResults {
  TraceResultsOptions options;  // those the traces' results were computed with
  // XTrace, YTrace, ZTrace, AuxTrace and VectorSumTrace at their ResultIndex.
  std::array<TraceResults, kVectorSumResult + 1> traces;
  // The X, Y, Z and aux spectra at their ResultIndex over `spectrumWindow`; none before the
  // spectra are computed.
  std::optional<SpectrumWindow> spectrumWindow;
  std::array<SpectrumResults, kAuxResult + 1> spectra;
  // BandMaxima of the record, computed the first time they are recorded: most runs never ask.
  mutable std::optional<std::array<double, 10>> bandMaxima;

  bool HoldsSpectra(const SpectrumWindow& window) const { return spectrumWindow == window; }
};

// Every component of the current measurement over the selected range.
RunResults ComputeRunResults(const TraceResultsOptions& options);
// Sets the shown window of `window.range` (SetShownSpectrumWindow) and computes the results of the
// X, Y, Z and aux spectra of the current measurement over it into `results`.
void ComputeRunSpectrumResults(RunResults& results, const SpectrumWindow& window);

// Writes `results` at `index` into PeakValues, PeakTimes and, except for the vector sum, the wave
// values; for peak data the dominant frequency is the one `spectrum` gives for the peak row.
void RecordTraceResults(ResultIndex index, const TraceResults& results,
                        const TSingleDynArray& spectrum, bool waveData);

// Writes the BandMaxima of the record of `results`, computing them the first time.
void RecordBandMaxima(const RunResults& results);

}  // namespace tembrix
