// The result values of one processing run, computed once after the run has processed its record:
// for each component the peak of the selected range, its time, the wave around it and, for peak
// data, the rows as their chart groups them; for each spectrum the shown window's dominant value
// and bands; the DIN 4150-3 band maxima, KB and RMS maxima the options ask for. They belong to the
// record they were computed from: whoever shows that record keeps them as a value and hands them
// to the drawing, the captions, the report, the exports and the scale maxima, which show or write
// them and never compute or record them again.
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
  // Peak data: the frequency the file gives for the peak row; 0 for wave data.
  double rowFrequency = 0.0;
};

// The peak of samples[first..last] (as far as the array holds them) and its time, as TraceResults
// hold them: what the results of a trace begin with, and all the file overview needs of them.
struct TimedPeak {
  RangePeak peak;
  double peakTime = 0.0;
};
TimedPeak ComputeTimedPeak(const TSingleDynArray& samples, int first, int last, bool waveData);

// The results of samples[first..last], the samples of `component`.
TraceResults ComputeTraceResults(Component component, const TSingleDynArray& samples, int first,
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
  // XTrace, YTrace, ZTrace, AuxTrace and VectorSumTrace.
  ComponentValues<TraceResults, Component::kVectorSum> traces;
  // The X, Y, Z and aux spectra over `spectrumWindow`; none before the spectra are computed.
  std::optional<SpectrumWindow> spectrumWindow;
  ComponentValues<SpectrumResults, Component::kAux> spectra;
  // The DIN 4150-3 band maxima of X, Y and Z over the selected range, when the report options ask
  // for them: vB1, vB2, vB3 of X at 1 to 3, of Y at 4 to 6, of Z at 7 to 9.
  std::optional<BandMaximaValues> bandMaxima;
  // KBFmax and RMS maxima of X, Y and Z, zero where the display options do not ask for them.
  FourResultValues kbfMaxima{};
  FourResultValues rmsMaxima{};

  bool HoldsSpectra(const SpectrumWindow& window) const { return spectrumWindow == window; }
  // The component's dominant frequency: wave data's from its spectrum's shown window, peak data's
  // that of its peak row; the vector sum has none.
  double DominantFrequency(Component component) const;
};

// Every component of the current measurement over the selected range.
RunResults ComputeRunResults(const TraceResultsOptions& options);
// Sets the shown window of `window.range` (SetShownSpectrumWindow) and computes the results of the
// X, Y, Z and aux spectra of the current measurement over it into `results`.
void ComputeRunSpectrumResults(RunResults& results, const SpectrumWindow& window);

}  // namespace tembrix
