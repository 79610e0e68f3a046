// The report button: the result values of every component are made current, also of the charts
// not shown, then the report window composes its page.
#include "analysis/vibration_report_form.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "processing/shown_values.h"

namespace tembrix {
namespace {

constexpr int kVectorSumIndex = 4;

struct HiddenChartResults {
  TRChart* TVibration_Monitoring_Form::*chart;
  const MeasureSingle* trace;
  const TSingleDynArray* spectrum;
  bool asSpectrum;
  int index;
};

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
      vibration_report_form->Close();
      return;
    }
  }
  ComposeReport();
}

void TVibration_Monitoring_Form::ComposeReport() {
  using Form = TVibration_Monitoring_Form;
  // The charts not shown record the run's results as their drawing would, without being drawn.
  const auto recordHiddenCharts = [this](std::initializer_list<HiddenChartResults> charts) {
    for (const HiddenChartResults& hidden : charts) {
      if ((this->*hidden.chart)->Visible()) continue;
      if (!RecordSlotResults(*hidden.trace, *hidden.spectrum, hidden.index)) continue;
      if (!hidden.asSpectrum || hidden.index == kVectorSumIndex) continue;
      ChooseShownSpectrumWindow();
      DominantFrequencies[ResultSlot(hidden.index)] =
          FindDominantValue(*hidden.spectrum).value_or(DominantValue{}).frequency;
    }
  };
  if (Transferfunction->Down()) {
    GetHeaderValuesFromFormLabels(false);
    recordHiddenCharts({{&Form::XFFTChart, &XTrace, &XFrequencyValues, true, 1},
                        {&Form::YFFTChart, &YTrace, &YFrequencyValues, true, 2},
                        {&Form::ZFFTChart, &ZTrace, &ZFrequencyValues, true, 3}});
    ReportGroupBox->SetItemIndex(kFFTReportItem);
  } else if (ListBox1->ItemIndex() < 0 && ListBox1->SelCount() == 0) {
    // Nothing to report: the button does not stay down for a window that does not open.
    Report->SetDown(false);
    return;
  } else {
    GetHeaderValuesFromFormLabels(false);
    recordHiddenCharts({{&Form::XComponentChart, &XTrace, &XFrequencyValues, false, 1},
                        {&Form::YComponentChart, &YTrace, &YFrequencyValues, false, 2},
                        {&Form::ZComponentChart, &ZTrace, &ZFrequencyValues, false, 3},
                        {&Form::VectorSumChart, &VectorSumTrace, &ZFrequencyValues, false, 4},
                        {&Form::XFFTChart, &XTrace, &XFrequencyValues, true, 1},
                        {&Form::YFFTChart, &YTrace, &YFrequencyValues, true, 2},
                        {&Form::ZFFTChart, &ZTrace, &ZFrequencyValues, true, 3}});
  }
  vibration_report_form->Close();
  const int content = ReportGroupBox->ItemIndex();
  ReportWithEvent = content == kEventAndFFTReportItem || content == kEventReportItem;
  ReportWithFFT = content == kEventAndFFTReportItem || content == kFFTReportItem;
  vibration_report_form->Show();
}

}  // namespace tembrix
