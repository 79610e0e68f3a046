// The result values of the record the main window shows, by component as the report and the
// captions take them from its results, and results made up for a test of what shows them.
#pragma once

#include <cmath>

#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "processing/run_results.h"

namespace tembrix::testing {

inline const RunResults& Shown() { return Vibration_Monitoring_Form->ShownResults(); }

// value(component) of every component the values hold, from X to the last.
template <class Values, class Value>
Values ShownColumn(Value value) {
  Values values{};
  for (const Component component : kAllComponents) {
    if (static_cast<size_t>(component) < values.size()) values[component] = value(component);
  }
  return values;
}

inline FiveResultValues ShownPeakValues() {
  return ShownColumn<FiveResultValues>(
      [](Component c) { return std::fabs(Shown().traces[c].peak.value); });
}
inline FiveResultValues ShownPeakTimes() {
  return ShownColumn<FiveResultValues>([](Component c) { return Shown().traces[c].peakTime; });
}
inline FourResultValues ShownDominantFrequencies() {
  return ShownColumn<FourResultValues>([](Component c) { return Shown().DominantFrequency(c); });
}
inline FourResultValues ShownZeroCrossingFrequencies() {
  return ShownColumn<FourResultValues>(
      [](Component c) { return Shown().traces[c].wave.zeroCrossingFrequency; });
}
inline FourResultValues ShownMaxDisplacements() {
  return ShownColumn<FourResultValues>(
      [](Component c) { return Shown().traces[c].wave.displacement; });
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
  for (const Component c : kAllComponents) {
    TraceResults& trace = results.traces[c];
    trace.peak.value = static_cast<float>(values.peaks[c]);
    trace.peakTime = values.peakTimes[c];
    if (c <= Component::kAux) {
      trace.wave.zeroCrossingFrequency = values.zeroCrossingFrequencies[c];
      results.spectra[c].dominant.frequency = values.dominantFrequencies[c];
    }
  }
  Vibration_Monitoring_Form->TakeShownResults(std::move(results));
}

}  // namespace tembrix::testing
