// The report button: the result values of every component are recorded from the results of the
// record shown, also those of the charts not shown, then the report window composes its page.
#include "analysis/vibration_report_form.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/component_traces.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

// The charts whose values the report page holds: the X, Y and Z charts and the vector sum; in
// transfer-function mode the three spectra only.
bool ReportedChart(const ChartDescription& chart, bool transferFunction) {
  if (transferFunction) return chart.spectrum && IsXYZChart(chart);
  return IsXYZChart(chart) || chart.slot == kVectorSumChart;
}

}  // namespace

void TVibration_Monitoring_Form::SetReportButtonDown(bool down) { Report->SetDown(down); }

bool TVibration_Monitoring_Form::AutoReportButtonDown() const { return AutoReport->Down(); }

void TVibration_Monitoring_Form::ReportClick(QObject* Sender) {
  if (Sender == Report) {
    // The report button shares its group with AutoReport: pressing it ends a running automatic
    // report.
    EndAutoReport();
    // A second click on the report button closes the window it opened.
    if (!Report->Down()) {
      vibration_report_form.Close();
      return;
    }
  }
  ComposeReport();
}

void TVibration_Monitoring_Form::ComposeReport() {
  const bool transferFunction = Transferfunction->Down();
  if (!transferFunction && ListBox1->ItemIndex() < 0 && ListBox1->SelCount() == 0) {
    // Nothing to report: the button does not stay down for a window that does not open.
    Report->SetDown(false);
    return;
  }
  // A page shows one record under its own name: a chosen file that is not the one loaded is
  // loaded first. A load that fails has shown its box, and no page is composed of another
  // record or of none.
  if (!transferFunction && !LoadedRecordIsChosen() && !ReadAndShowAllData(Report, true)) {
    vibration_report_form.Close();
    Report->SetDown(false);
    return;
  }
  GetHeaderValuesFromFormLabels(false);
  // The charts not shown record their values from the results of the record shown, as the charts
  // shown did when they were drawn.
  const RunChoices choices = CurrentRunChoices();
  RunResults fresh;
  const RunResults& results = ShownResults(choices, fresh);
  for (const ChartDescription& description : kCharts) {
    if (!ReportedChart(description, transferFunction) || Chart(description.slot)->Visible()) {
      continue;
    }
    const ChartComponent component = description.component;
    RecordChartResults(TraceOf(component), SpectrumOf(component), component, description.spectrum,
                       choices, results);
  }
  if (transferFunction) ReportGroupBox->SetItemIndex(kFFTReportItem);
  vibration_report_form.Close();
  const int content = ReportGroupBox->ItemIndex();
  ReportWithEvent = content == kEventAndFFTReportItem || content == kEventReportItem;
  ReportWithFFT = content == kEventAndFFTReportItem || content == kFFTReportItem;
  vibration_report_form->Show();
}

}  // namespace tembrix
