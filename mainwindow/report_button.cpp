// The report button: the report window composes the page of the record shown from that record's
// results, also the values of the charts not shown.
#include "analysis/vibration_report_form.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {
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
  if (transferFunction) ReportGroupBox->SetItemIndex(kFFTReportItem);
  vibration_report_form.Close();
  const int content = ReportGroupBox->ItemIndex();
  ReportWithEvent = content == kEventAndFFTReportItem || content == kEventReportItem;
  ReportWithFFT = content == kEventAndFFTReportItem || content == kFFTReportItem;
  vibration_report_form->Show();
}

}  // namespace tembrix
