// The report options dialog's choices as one run, one report page or one compliance chart reads
// them: a plain copy, so the reader sees one consistent set however the dialog changes meanwhile.
#pragma once

#include <string>

#include "processing/compliance_chart.h"

namespace tembrix {

struct ReportChoices {
  int peakDecimals = 0;           // PeakNumberOfDecimals
  int frequencyDecimals = 0;      // FrequencyNumberOfDecimals
  bool showDinBands = false;      // ReportShowViewAlternativeDin4150Method
  bool showDisplacement = false;  // ReportShowIntegration
  bool showAcceleration = false;  // ReportShowDifferentiation
  // The corner edits' texts: an empty one means no corner; the run converts the others, so a
  // text that is no number raises its box there.
  std::string displacementLowCorner;   // ReportShowIntegrationLowCorner, Hz
  std::string accelerationHighCorner;  // ReportShowDifferentiationHighCorner, Hz
  int autoReportDelay = 0;             // seconds between two scans of the automatic report
  // The compliance chart's look; its line count is the chosen curve's.
  ComplianceChartOptions compliance;
};

}  // namespace tembrix
