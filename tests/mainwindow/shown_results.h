// The result values of the record the main window shows, by result index as the report and the
// captions take them from its results, and results made up for a test of what shows them.
#pragma once

#include <cmath>

#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "processing/run_results.h"

namespace tembrix::testing {

inline const RunResults& Shown() { return Vibration_Monitoring_Form->ShownResults(); }

template <size_t N, class Value>
std::array<double, N> ShownColumn(Value value) {
  std::array<double, N> values{};
  for (size_t i = 1; i < N; ++i) values[i] = value(static_cast<ResultIndex>(i));
  return values;
}

inline FiveResultValues ShownPeakValues() {
  return ShownColumn<kVectorSumResult + 1>(
      [](ResultIndex i) { return std::fabs(Shown().traces[i].peak.value); });
}
inline FiveResultValues ShownPeakTimes() {
  return ShownColumn<kVectorSumResult + 1>(
      [](ResultIndex i) { return Shown().traces[i].peakTime; });
}
inline FourResultValues ShownDominantFrequencies() {
  return ShownColumn<kAuxResult + 1>([](ResultIndex i) { return Shown().DominantFrequency(i); });
}
inline FourResultValues ShownZeroCrossingFrequencies() {
  return ShownColumn<kAuxResult + 1>(
      [](ResultIndex i) { return Shown().traces[i].wave.zeroCrossingFrequency; });
}
inline FourResultValues ShownMaxDisplacements() {
  return ShownColumn<kAuxResult + 1>(
      [](ResultIndex i) { return Shown().traces[i].wave.displacement; });
}
inline BandMaximaValues ShownBandMaxima() {
  return Shown().bandMaxima.value_or(BandMaximaValues{});
}

// Wave-data results with these values, taken as the record shown's.
struct MadeUpResults {
  FiveResultValues peaks{};
  FiveResultValues peakTimes{};
  FourResultValues dominantFrequencies{};
  FourResultValues zeroCrossingFrequencies{};
};
inline void ShowMadeUpResults(const MadeUpResults& values) {
  RunResults results;
  results.spectrumWindow = SpectrumWindow{};
  for (int i = kXResult; i <= kVectorSumResult; ++i) {
    TraceResults& trace = results.traces[i];
    trace.peak.value = static_cast<float>(values.peaks[i]);
    trace.peakTime = values.peakTimes[i];
    if (i <= kAuxResult) {
      trace.wave.zeroCrossingFrequency = values.zeroCrossingFrequencies[i];
      results.spectra[i].dominant.frequency = values.dominantFrequencies[i];
    }
  }
  Vibration_Monitoring_Form->TakeShownResults(std::move(results));
}

}  // namespace tembrix::testing
