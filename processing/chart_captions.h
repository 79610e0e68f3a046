// The texts the chart drawing writes: chart captions with their result values, the unit and peak
// label of the dimension shown, and the tick labels of band spectra.
#pragma once

#include <optional>
#include <string>

#include "data/components.h"
#include "processing/shown_values.h"

namespace tembrix {

// Frequencies in captions: fixed with 1 decimal and at most 6 significant digits.
std::string CaptionFrequencyText(double hz);
// Amplitudes, KB, RMS and RSS values: fixed with `decimals` decimals and at most 10 significant
// digits. Both switch to the exponent form when the integer part needs more digits.
std::string CaptionAmplitudeText(double value, int decimals);

// The unit and the peak label of a chart of `component`: by the dimension item (0 displacement, 1
// velocity, 2 acceleration), except the auxiliary channel's, whose unit is unknown.
struct AmplitudeTexts {
  std::string unit;
  std::string peakLabel;
};
AmplitudeTexts AmplitudeTextsFor(int dimension, Component component);

// "X-component" shown for channel group 3 reads "X3-component"; group 1 leaves it as it is.
std::string WithChannelGroupDigit(const std::string& caption, int group);

// What a time-series caption carries besides its plain text; a value that is not set is not shown.
struct TimeSeriesCaptionValues {
  std::string peakLabel;
  double peak = 0.0;
  std::string unit;
  std::optional<double> zeroCrossingFrequency;
  std::optional<double> kbfMaximum;
  std::optional<double> rmsMaximum;
};
std::string TimeSeriesCaption(const std::string& caption, const TimeSeriesCaptionValues& values,
                              int decimals);

std::string SpectrumCaption(const std::string& caption, double dominantFrequency, double maximum,
                            int decimals);

// A band spectrum's caption: its component prefix ("X-", "Y-", "Z-", "aux-"; none for the vector
// sum) and the kind of band; with values the centre of the largest band, that band's value
// and, for the RMS types, the root of the sum of the squared band values.
struct BandCaptionValues {
  double centre = 0.0;
  double maximum = 0.0;
  std::optional<double> rss;
};
std::string BandSpectrumCaption(Component component, bool thirdOctave,
                                const std::optional<BandCaptionValues>& values, int decimals);

// A spectrum chart's caption from the results of its shown window of `art`: a band spectrum's
// with the values of its largest band, a line spectrum's `caption` with its dominant value; with
// `withValues` false the plain text.
std::string SpectrumChartCaption(const std::string& caption, Component component,
                                 const SpectrumResults& results, FrequencySpectrumArt art,
                                 bool withValues, int decimals);

// A band centre with the digits it has: 31.5, 1.25, 3.1, 500.
std::string BandLabel(float centre);
// The horizontal tick texts of a band chart: a blank at 0 and after the last band, the bands'
// labels between; with a step of 2 only every second band is labelled.
std::string BandTickText(bool thirdOctave, int labelStep);
// Third-octave labels need room: every second one when the chart is narrower than 75 characters
// of its scale font (widths in pixels, the font size in points).
int ThirdOctaveLabelStep(int chartWidth, int scaleFontSize);

}  // namespace tembrix
