// The display dialog's choices as one run reads them: a plain copy taken once, so every step of
// the run works with the same options however the dialog changes meanwhile. Number edits keep
// their text: the step that needs a number converts it, so a text that is no number ends the run
// at that step, and a step that is off never looks at its edits.
#pragma once

#include <array>
#include <string>

#include "analysis/report_choices.h"
#include "processing/header_side_file.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "processing/shown_values.h"

namespace tembrix {

enum class AmplitudeAxis { kTimeSeries, kSpectrum };

// An amplitude axis: the item of its scale choice and its limit edits.
struct AmplitudeScale {
  AmplitudeAxis axis = AmplitudeAxis::kTimeSeries;
  int choice = 0;  // DisplayScale or SpectrumDisplayScale
  std::string min;
  std::string max;
};

struct DisplayChoices {
  // Time axis and amplitude scales.
  bool partRange = false;  // DataRange "part"
  std::string dataRangeMin;
  std::string dataRangeMax;
  AmplitudeScale timeSeriesScale;
  AmplitudeScale spectrumScale;

  // Wave-data processing, in the order the run applies it.
  bool calibration = false;  // ApplyCalibrationFactor
  std::array<std::string, 3> calibrationFactors;
  bool offsetCorrection = false;  // YOffsetCorrection
  bool notch = false;             // Notchfilter_50Hz
  bool notchHarmonics = false;
  int workingDimension = 0;  // VelocityGroupBox
  int taperWidth = 0;        // TaperEdit, samples
  bool bandpass = false;
  std::string bandpassLow;
  std::string bandpassHigh;
  BandpassTaper bandpassTaper = BandpassTaper::kCosine;
  // The captions of the wave-data steps that are on, for the processing summary; its dimension
  // change is the main window's to fill, which knows the recorded dimension.
  WaveProcessing stepCaptions;

  // Peak data.
  bool peakCalibration = false;  // PeakApplyCalibrationFactor
  std::array<std::string, 3> peakCalibrationFactors;
  std::string peakCalibrationCaption;  // empty while it is off
  int peakDisplayType = 0;             // PeakDataDisplayType
  int peakPenSize = 0;                 // PeakDataDots
  int peakAverage = 0;                 // PeakDataHistogram
  bool peakLargestOfGroup = false;     // PeakDataHistogramMaxValue

  // Analysis.
  bool kbValues = false;
  bool kbHighPass = false;
  std::string kbHighPassFrequency;
  bool kbHighCut = false;
  std::string kbHighCutFrequency;
  KBTimeRange kbTimeRange = KBTimeRange::kTotalTime;
  bool rmsValues = false;
  RMSTimeRange rmsTimeRange = RMSTimeRange::kTotal;

  // Spectra.
  SpectrumOptions spectrum;
  bool partSpectrumRange = false;  // SpectrumDataRange "part"
  std::string spectrumMin;
  std::string spectrumMax;

  // Look.
  bool colored = false;
  bool grid = false;
};

// What one run reads of both option dialogs.
struct RunChoices {
  DisplayChoices display;
  ReportChoices report;
};

// Both dialogs' choices as their controls hold them now.
RunChoices CurrentRunChoices();

class TRadioGroup;
// The chosen item; a group left without one (a settings file can do that) counts as its first.
int ChosenItem(const TRadioGroup& group);

// The KB options with both corner frequencies converted, so a corner that is no number ends the
// run even with its filter off (EConvertError).
KBOptions ChosenKBOptions(const DisplayChoices& display);
// The derived displacement and acceleration as the report options ask for them; a corner edit
// that holds text that is no number raises EConvertError, an empty one means no corner.
PeakWaveOptions ChosenPeakWaveOptions(const DisplayChoices& display, const ReportChoices& report);
// An edit's text as the 32-bit number the steps compute with; EConvertError when it is none.
float EditSingle(const std::string& text);

// An amplitude axis as the drawing takes it: "manual" with both limits as numbers, or the item
// chosen; "manual" with an empty limit is "automatic max.".
struct AmplitudeLimits {
  int choice = 0;
  double min = 0.0;
  double max = 0.0;
  bool fellBack = false;  // "manual" turned "automatic max.": the dialog is to show that choice
};
// EConvertError when a manual limit holds text that is no number.
AmplitudeLimits ResolveAmplitudeScale(const AmplitudeScale& scale);

// The frequencies the spectrum charts show; with "part" its limits must be numbers
// (EConvertError).
SpectrumRange ChosenSpectrumRange(const DisplayChoices& display);

// What the drawing of a chart reads of the choices, resolved before it draws.
struct ChartScales {
  AmplitudeLimits timeSeries;
  AmplitudeLimits spectrum;
  SpectrumRange spectrumRange;
};

}  // namespace tembrix
