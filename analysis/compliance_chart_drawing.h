// The compliance chart of a report page: the chosen compliance curve, the DIN 4150-3 level lines
// that the report options switch on and the measured points of the current measurement.
#pragma once

#include "data/vibration_funct.h"
#include "processing/compliance_chart.h"
#include "vcl/rchart.h"

namespace tembrix {

// A solid line, or a row of dashes in data units, from (x1, y1) to (x2, y2) in the chart's
// current colour and width.
void DrawChartLine(TRChart& chart, bool Dashed, double x1, double y1, double x2, double y2);

// Draws the chart with `options` from the compliance table and the result values of the charts
// just drawn; the frequency axis is captioned with the captions' frequencyaxis.
void DrawComplianceChart(TRChart& chart, const ReportCaptions& captions,
                         const ComplianceChartOptions& options);

}  // namespace tembrix
