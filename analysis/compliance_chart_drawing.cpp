/*
 * Draws a report's compliance chart. CurrentMeasurement collects the shown record's selection,
 * traces and spectra from globals, and each component's peak, dominant and zero-crossing frequency
 * from the shown results. PlanComplianceChart turns these, the compliance table and the options
 * into axis ranges, styled lines and symbol markers. DrawComplianceChart paints the lines first,
 * then the markers. DrawChartLine cuts each line into pieces by the chart's current ranges and
 * plot size.
 */
#include "analysis/compliance_chart_drawing.h"

#include <cmath>

#include "analysis/analysis_host.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

constexpr int kMarkerTextSize = 8;  // ComplianceMarkerTextSize

ComplianceMeasurement CurrentMeasurement() {
  ComplianceMeasurement measurement;
  measurement.peakData = MainWindow().PeakDataChosen();
  measurement.firstSelectedSample = FirstSelectedSample;
  measurement.lastSelectedSample = LastSelectedSample;
  measurement.traces = {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle};
  measurement.frequencies = {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues};
  // The markers are the results of the record shown, as its run computed them.
  const RunResults& results = MainWindow().ShownResults();
  for (size_t c = 0; c < kXYZComponents.size(); ++c) {
    const TraceResults& trace = results.traces[kXYZComponents[c]];
    // A negative peak is marked by its size: -3.2 gives 3.2.
    measurement.peakValues[c] = std::fabs(trace.peak.value);
    // The dominant frequency comes from the run's results as a whole, not from the trace's own
    // fields.
    measurement.dominantFrequencies[c] = results.DominantFrequency(kXYZComponents[c]);
    measurement.zeroCrossingFrequencies[c] = trace.wave.zeroCrossingFrequency;
  }
  measurement.timeScale = TimeScaleFactor;
  measurement.interval = TimeIncrement;
  return measurement;
}

}  // namespace

void DrawChartLine(TRChart& chart, bool Dashed, double x1, double y1, double x2, double y2) {
  const QRect plot = chart.PlotRect();
  // The pieces follow the ranges as set when this runs, so dashes keep their data-unit length only
  // if the ranges are set first.
  const ChartView view{chart.Scale1X().RangeLow(),
                       chart.Scale1X().RangeHigh(),
                       chart.Scale1Y().RangeLow(),
                       chart.Scale1Y().RangeHigh(),
                       plot.width(),
                       plot.height()};
  for (const ChartSegment& piece : ChartLineSegments(Dashed, {x1, y1, x2, y2}, view)) {
    chart.Line(piece.x1, piece.y1, piece.x2, piece.y2);
  }
}

void DrawComplianceChart(TRChart& chart, const ReportCaptions& captions,
                         const ComplianceChartOptions& options) {
  const QRect plot = chart.PlotRect();
  const ComplianceChartPlan plan = PlanComplianceChart(
      ComplianceTable, options, CurrentMeasurement(), plot.width(), plot.height());
  chart.Scale1X().SetCaption(captions.frequencyaxis);
  chart.Scale1X().SetRange(plan.xLow, plan.xHigh);
  chart.Scale1Y().SetRange(plan.yLow, plan.yHigh);
  // Clears the earlier drawing so that a redraw does not stack on the previous one.
  chart.ClearGraf();
  chart.SetFillColor(clWhite);
  chart.SetPenStyle(TPenStyle::psSolid);
  for (const ComplianceLineItem& line : plan.lines) {
    chart.SetDataColor(line.pen.colour);
    chart.SetLineWidth(line.pen.width);
    DrawChartLine(chart, line.pen.dashed, line.segment.x1, line.segment.y1, line.segment.x2,
                  line.segment.y2);
  }
  // Resets the width that the last curve left.
  chart.SetLineWidth(1);
  chart.SetTextFontStyle({.Bold = plan.boldMarkers});
  for (const ComplianceMarker& marker : plan.markers) {
    chart.SetDataColor(marker.colour);
    chart.Text(marker.x, marker.y, kMarkerTextSize, std::string(1, marker.symbol));
  }
  chart.SetDataColor(clBlack);
  chart.ShowGraf();
}

}  // namespace tembrix
