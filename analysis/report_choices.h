// The report options dialog's choices as one run, one report page or one compliance chart reads
// them: a plain copy, so the reader sees one consistent set however the dialog changes meanwhile.
#pragma once

#include <string>

#include "processing/compliance_chart.h"

namespace tembrix {

struct ReportChoices {
  // The page's title by what it shows: time series and spectra, time series only, spectra only.
  std::string reportTitle;                 // ReportTitle
  std::string eventReportTitle;            // EventReportTitle
  std::string fftReportTitle;              // FFTReportTitle
  int peakDecimals = 0;                    // PeakNumberOfDecimals
  int frequencyDecimals = 0;               // FrequencyNumberOfDecimals
  bool showDinBands = false;               // ReportShowViewAlternativeDin4150Method
  bool showDisplacement = false;           // ReportShowIntegration
  bool showAcceleration = false;           // ReportShowDifferentiation
  bool showDominantFrequency = false;      // ReportShowFFTFrequency
  bool showZeroCrossingFrequency = false;  // ReportShowZeroCrossingFrequency
  // The page's composition.
  bool complianceChart = false;          // ShowComplianceGraph
  int timeSeriesSpectrumRatio = 0;       // ScaleTimeSeriesFFT's item
  bool timeSeriesCaptionValues = false;  // ViewValuesWithinTimeSeriesCaption
  bool spectrumCaptionValues = false;    // ViewValuesWithinFFTCaption
  bool languageFile = false;             // ReadReportLanguageFile: captions from the file
  bool logo = false;                     // LogoCheckBox
  int logoSize = 0;                      // LogoSize, percent
  int logoPosition = 0;                  // LogoPosition's item
  // The corner edits' texts: an empty one means no corner; the run converts the others, so a
  // text that is no number raises its box there.
  std::string displacementLowCorner;   // ReportShowIntegrationLowCorner, Hz
  std::string accelerationHighCorner;  // ReportShowDifferentiationHighCorner, Hz
  int autoReportDelay = 0;             // seconds between two scans of the automatic report
  // The compliance chart's look; its line count is the chosen curve's.
  ComplianceChartOptions compliance;
};

}  // namespace tembrix
