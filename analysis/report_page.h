// The text of the current measurement's report page, drawn on a canvas: the page as the
// program's windows and result values describe it at the moment of drawing.
#pragma once

#include <string>
#include <vector>

#include "processing/report_page_text.h"
#include "vcl/canvas.h"

namespace tembrix {

// What the report page shows, read from the main window, the report window, the report options,
// the display dialog and the result values of the charts just drawn.
ReportPageContent CurrentReportPageContent(const ReportCaptions& captions,
                                           const ReportPageGeometry& geometry);

// Draws the page text in the canvas's current font and returns the summary lines.
std::vector<std::string> DrawReportPage(TCanvas& canvas, const ReportPageContent& page);

}  // namespace tembrix
