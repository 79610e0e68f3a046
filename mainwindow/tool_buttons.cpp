// The buttons of the top bar that open windows or end the program.
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

void TVibration_Monitoring_Form::BindToolButtonHandlers() {
  DataSpeedOption->OnClick = [this](QObject* Sender) { DataOptionsClick(Sender); };
  ExitButton->OnClick = [this](QObject* Sender) { ExitButtonClick(Sender); };
  Transferfunction->OnClick = [this](QObject* Sender) { TransferfunctionClick(Sender); };
  EigenFrequencyAnalysis->OnClick = [this](QObject* Sender) {
    EigenFrequencyAnalysisClick(Sender);
  };
}

void TVibration_Monitoring_Form::DataOptionsClick(QObject*) {
  DataSpeedOption->SetDown(true);
  Vibration_Display_Filtering_Form->Show();
  DataSpeedOption->SetDown(false);
}

void TVibration_Monitoring_Form::ExitButtonClick(QObject*) { Close(); }

}  // namespace tembrix
