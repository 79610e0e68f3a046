// The six fonts that the charts and the printed report share. The settings file keeps them, the
// display dialog's font buttons edit them, and the main window's ApplyChartFonts hands them on to
// the charts.
#pragma once

#include "vcl/graphics.h"

namespace tembrix {

extern TFont MainCaptionFont;       // captions of the main window's charts
extern TFont MainAxisFont;          // axes of the main window's charts
extern TFont ReportComplianceFont;  // the report's compliance chart
extern TFont ReportHeaderFont;      // the report page text
extern TFont ReportCaptionFont;     // captions of the report's charts
extern TFont ReportAxisFont;        // axes of the report's charts

// Tahoma in the window-text colour, plain: 8 points on screen, 7 points for the report's charts.
void ResetSharedFonts();

}  // namespace tembrix
