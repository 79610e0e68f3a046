// The report options that the chart drawing reads. The report options dialog does not exist yet:
// until it does, CurrentReportOptions gives its design defaults, and the dialog will then give
// the values its controls hold.
#pragma once

#include <string>

namespace tembrix {

struct ReportOptionValues {
  int PeakNumberOfDecimals = 2;
  bool ReportShowIntegration = true;
  std::string ReportShowIntegrationLowCorner;  // Hz; empty for none
  bool ReportShowDifferentiation = true;
  std::string ReportShowDifferentiationHighCorner;  // Hz; empty for none
  bool ReportShowViewAlternativeDin4150Method = false;
};

inline ReportOptionValues CurrentReportOptions() { return {}; }

}  // namespace tembrix
