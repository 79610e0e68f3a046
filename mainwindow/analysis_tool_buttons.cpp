// The two buttons of one group that open the analysis tools: the transfer function, a mode in
// which the spectrum charts show the tool's spectra, and the eigenfrequency analysis, a window.
#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

void TVibration_Monitoring_Form::TransferfunctionClick(QObject* Sender) {
  if (Transferfunction->Down()) {
    // Pressing this button released the eigenfrequency button of its group.
    if (Sender != vibration_EigenFrequencyAnalysis_form)
      vibration_EigenFrequencyAnalysis_form.Close();
    TimeSeries->SetDown(false);
    FFT->SetDown(true);
    ClearFileSelection();
    ChooseWaveData();
    FormResize(Sender);
    Vibration_Display_Filtering_Form->ChooseAutomaticSpectrumScale();
    vibration_transferfunction_form->Show();
    return;
  }
  // The dialog that ends the mode by closing is not closed a second time.
  if (Sender != vibration_transferfunction_form) vibration_transferfunction_form.Close();
  TimeSeries->SetDown(true);
  FFT->SetDown(true);
  ClearAllCharts();
  FormResize(Sender);
}

void TVibration_Monitoring_Form::EigenFrequencyAnalysisClick(QObject* Sender) {
  if (EigenFrequencyAnalysis->Down()) {
    // Pressing this button released "transfer function": that mode ends with it.
    if (vibration_transferfunction_form.Visible()) TransferfunctionClick(Sender);
    vibration_EigenFrequencyAnalysis_form->Show();
  } else if (Sender != vibration_EigenFrequencyAnalysis_form) {
    vibration_EigenFrequencyAnalysis_form.Close();
  }
}

}  // namespace tembrix
