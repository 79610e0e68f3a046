/*
 * Builds the caption and tick texts the chart drawing writes from result values it is handed. All
 * numbers go through the two fixed formats below. Time-series and spectrum captions append
 * labelled values to the plain caption. Band captions take the centre from the octave or
 * third-octave table at the largest band's index. ThirdOctaveLabelStep gives the step that
 * BandTickText uses to skip labels on narrow charts.
 */
#include "processing/chart_captions.h"

#include "processing/result_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kFrequencyDigits = 6;
constexpr int kAmplitudeDigits = 10;
// Enough for every centre of the band tables, few enough that 1.6f reads "1.6".
constexpr int kBandLabelDigits = 7;
constexpr int kCharactersPerLabel = 75;

}  // namespace

std::string CaptionFrequencyText(double hz) {
  return FloatToStrF(hz, TFloatFormat::ffFixed, kFrequencyDigits, 1);
}

std::string CaptionAmplitudeText(double value, int decimals) {
  return FloatToStrF(value, TFloatFormat::ffFixed, kAmplitudeDigits, decimals);
}

AmplitudeTexts AmplitudeTextsFor(int dimension, Component component) {
  if (component == Component::kAux) return {" ", "max"};
  switch (dimension) {
    case 0:
      return {"mm", "smax"};
    case 2:
      return {"mm/s**2", "amax"};
    // Every dimension other than 0 and 2, including 1, is shown as velocity.
    default:
      return {"mm/s", "vmax"};
  }
}

std::string WithChannelGroupDigit(const std::string& caption, int group) {
  // The digit is inserted after the first character, which the empty check guarantees exists;
  // groups of 0 and below count as the first group.
  if (group <= 1 || caption.empty()) return caption;
  return caption.substr(0, 1) + std::to_string(group) + caption.substr(1);
}

std::string TimeSeriesCaption(const std::string& caption, const TimeSeriesCaptionValues& values,
                              int decimals) {
  // Caption "X" with label "vmax", peak 1.5, 2 decimals and unit "mm/s" gives "X vmax: 1.50 mm/s",
  // and each optional value that is set is appended in turn.
  std::string text = caption + " " + values.peakLabel + ": " +
                     CaptionAmplitudeText(values.peak, decimals) + " " + values.unit;
  if (values.zeroCrossingFrequency) {
    text += " - ZC: " + CaptionFrequencyText(*values.zeroCrossingFrequency) + " Hz";
  }
  if (values.kbfMaximum) text += " - KBFMax: " + CaptionAmplitudeText(*values.kbfMaximum, decimals);
  if (values.rmsMaximum) text += " - RMSmax: " + CaptionAmplitudeText(*values.rmsMaximum, decimals);
  return text;
}

std::string SpectrumCaption(const std::string& caption, double dominantFrequency, double maximum,
                            int decimals) {
  return caption + " - dom. frequ.: " + CaptionFrequencyText(dominantFrequency) +
         " Hz - ampl.: " + CaptionAmplitudeText(maximum, decimals);
}

std::string BandSpectrumCaption(Component component, bool thirdOctave,
                                const std::optional<BandCaptionValues>& values, int decimals) {
  std::string text;
  if (component != Component::kVectorSum) text = std::string(NamesOf(component).label) + "-";
  text += thirdOctave ? "1/3 Octave spectrum" : "octave spectrum";
  if (!values) return text;
  text += " - max. frequ.: " + CaptionFrequencyText(values->centre) +
          " Hz - ampl.: " + CaptionAmplitudeText(values->maximum, decimals);
  if (values->rss) text += " - RSS: " + CaptionAmplitudeText(*values->rss, decimals);
  return text;
}

std::string SpectrumChartCaption(const std::string& caption, Component component,
                                 const SpectrumResults& results, FrequencySpectrumArt art,
                                 bool withValues, int decimals) {
  // Without band values the results are a line spectrum, captioned with its dominant frequency and
  // amplitude.
  if (!results.bands) {
    if (!withValues) return caption;
    return SpectrumCaption(caption, results.dominant.frequency, results.dominant.amplitude,
                           decimals);
  }
  const bool thirdOctave = IsThirdOctaveArt(art);
  if (!withValues) return BandSpectrumCaption(component, thirdOctave, std::nullopt, decimals);
  const BandSpectrum& bands = *results.bands;
  BandCaptionValues values;
  // The tables are indexed by band number, as BandTickText also reads them from index 1 up to the
  // band count.
  values.centre = thirdOctave ? ThirdOctaveBandCentres[bands.largestBand]
                              : OctaveBandCentres[bands.largestBand];
  values.maximum = bands.values[bands.largestBand];
  // Only the RMS band types carry the root-sum-square value.
  if (art == FrequencySpectrumArt::kOctaveRMS || art == FrequencySpectrumArt::kThirdOctaveRMS) {
    values.rss = bands.rss;
  }
  return BandSpectrumCaption(component, thirdOctave, values, decimals);
}

std::string BandLabel(float centre) { return FormatGeneral(centre, kBandLabelDigits); }

std::string BandTickText(bool thirdOctave, int labelStep) {
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  const float* centres = thirdOctave ? ThirdOctaveBandCentres.data() : OctaveBandCentres.data();
  // The leading blank fills the field at 0. Each band then adds its label, or nothing when the
  // step skips it, and a bar. With step 2 only bands 2, 4, 6 and so on are labelled.
  std::string text = " |";
  for (int band = 1; band <= bands; ++band) {
    if (labelStep <= 1 || band % labelStep == 0) text += BandLabel(centres[band]);
    text += "|";
  }
  return text + " ";
}

int ThirdOctaveLabelStep(int chartWidth, int scaleFontSize) {
  // A font size of zero or less would divide by zero, so every band is labelled.
  if (scaleFontSize <= 0) return 1;
  // Integer division: width 600 with font size 10 gives 60, below 75, so step 2; width 900 gives
  // 90, so step 1.
  return chartWidth / scaleFontSize < kCharactersPerLabel ? 2 : 1;
}

}  // namespace tembrix
