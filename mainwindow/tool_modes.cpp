// The two modes in which the charts show something other than a loaded file: the test signal and
// the transfer function. A load ends both first, so the file it reads is what the charts show.
#include "analysis/vibration_testsignal_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

void TVibration_Monitoring_Form::EndToolModes(QObject* Sender) {
  if (TransferFunctionModeOn()) LeaveTransferFunctionMode(Sender);
  if (TestSignal->Down()) LeaveTestSignalMode(Sender);
}

bool TVibration_Monitoring_Form::TransferFunctionModeOn() const { return Transferfunction->Down(); }

void TVibration_Monitoring_Form::LeaveTransferFunctionMode(QObject* Sender) {
  Transferfunction->SetDown(false);
  TransferfunctionClick(Sender);
}

bool TVibration_Monitoring_Form::EigenFrequencyAnalysisOn() const {
  return EigenFrequencyAnalysis->Down();
}

void TVibration_Monitoring_Form::LeaveEigenFrequencyAnalysis(QObject* Sender) {
  EigenFrequencyAnalysis->SetDown(false);
  EigenFrequencyAnalysisClick(Sender);
}

void TVibration_Monitoring_Form::LeaveTestSignalMode(QObject* Sender) {
  TestSignal->SetDown(false);
  TestSignalClick(Sender);
}

void TVibration_Monitoring_Form::ReleaseHodogramButton() { Hodogram->SetDown(false); }

void TVibration_Monitoring_Form::ClearFileSelection() {
  for (int i = 0; i < ListBox1->Items().Count(); ++i) ListBox1->SetSelected(i, false);
  ListBox1->SetItemIndex(-1);
}

void TVibration_Monitoring_Form::TestSignalClick(QObject* Sender) {
  if (TestSignal->Down()) {
    // The generated signal is an X component: its time series above its spectrum.
    for (TSpeedButton* button : {TimeSeries, XComponent, FFT}) button->SetDown(true);
    for (TSpeedButton* button : {YComponent, ZComponent}) button->SetDown(false);
    ClearFileSelection();
    FormResize(Sender);
    vibration_testsignal_form->Show();
    return;
  }
  // The dialog that ends the mode by closing is not closed a second time.
  if (Sender != vibration_testsignal_form) vibration_testsignal_form.Close();
  for (TSpeedButton* button : {TimeSeries, XComponent, YComponent, ZComponent, FFT}) {
    button->SetDown(true);
  }
  ClearAllCharts();
  FormResize(Sender);
}

}  // namespace tembrix
