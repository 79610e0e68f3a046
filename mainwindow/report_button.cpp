// The report button: the result values of every component are made current, also of the charts
// not shown, then the report window composes its page.
#include "analysis/vibration_report_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {
namespace {

constexpr int kEventAndFFTItem = 0;
constexpr int kEventItem = 1;
constexpr int kFFTItem = 2;

struct HiddenChartDrawing {
  TRChart* TVibration_Monitoring_Form::*chart;
  const MeasureSingle* trace;
  const TSingleDynArray* spectrum;
  const char* caption;
  bool asSpectrum;
  int index;
};

void DrawHiddenCharts(TVibration_Monitoring_Form& form,
                      std::initializer_list<HiddenChartDrawing> charts) {
  for (const HiddenChartDrawing& drawing : charts) {
    TRChart& chart = *(form.*drawing.chart);
    if (chart.Visible()) continue;
    form.ShowData(*drawing.trace, *drawing.spectrum, chart, drawing.asSpectrum, drawing.caption,
                  drawing.index);
  }
}

}  // namespace

void TVibration_Monitoring_Form::ReportClick(QObject* Sender) {
  // The report button shares its group with AutoReport: pressing it ends a running automatic
  // report.
  if (Sender == Report) EndAutoReport();
  // A second click on the report button closes the window it opened.
  if (Sender == Report && !Report->Down()) {
    vibration_report_form->Close();
    return;
  }
  using Form = TVibration_Monitoring_Form;
  if (Transferfunction->Down()) {
    GetHeaderValuesFromFormLabels(false);
    DrawHiddenCharts(
        *this, {{&Form::XFFTChart, &XTrace, &XFrequencyValues, "ground-spectrum", true, 1},
                {&Form::YFFTChart, &YTrace, &YFrequencyValues, "structure-spectrum", true, 2},
                {&Form::ZFFTChart, &ZTrace, &ZFrequencyValues, "transfer function", true, 3}});
    ReportGroupBox->SetItemIndex(kFFTItem);
  } else if (ListBox1->ItemIndex() < 0 && ListBox1->SelCount() == 0) {
    // Nothing to report: the button does not stay down for a window that does not open.
    Report->SetDown(false);
    return;
  } else {
    GetHeaderValuesFromFormLabels(false);
    DrawHiddenCharts(
        *this, {{&Form::XComponentChart, &XTrace, &XFrequencyValues, "X-component", false, 1},
                {&Form::YComponentChart, &YTrace, &YFrequencyValues, "Y-component", false, 2},
                {&Form::ZComponentChart, &ZTrace, &ZFrequencyValues, "Z-component", false, 3},
                {&Form::VectorSumChart, &VectorSumTrace, &ZFrequencyValues, "vector-sum", false, 4},
                {&Form::XFFTChart, &XTrace, &XFrequencyValues, "X-spectrum", true, 1},
                {&Form::YFFTChart, &YTrace, &YFrequencyValues, "Y-spectrum", true, 2},
                {&Form::ZFFTChart, &ZTrace, &ZFrequencyValues, "Z-spectrum", true, 3}});
  }
  vibration_report_form->Close();
  const int content = ReportGroupBox->ItemIndex();
  ReportWithEvent = content == kEventAndFFTItem || content == kEventItem;
  ReportWithFFT = content == kEventAndFFTItem || content == kFFTItem;
  vibration_report_form->Show();
}

}  // namespace tembrix
