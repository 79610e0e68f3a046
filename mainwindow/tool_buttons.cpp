// The buttons of the top bar that open windows or end the program.
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "mainwindow/vibration_about_form.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {
namespace {

// The button shows that it acts while the window opens, then springs back; the window stays open
// beside the main window.
void ShowFromSpringBackButton(TSpeedButton& button, TForm& window) {
  // Show is called between the press and the release, so the button is drawn down only while Show
  // runs and is up again as soon as it returns.
  button.SetDown(true);
  window.Show();
  button.SetDown(false);
}

}  // namespace

// Each handler captures this and passes the sender on. The buttons must already exist, and
// BindHandlers runs this only after the constructor's CreateControls.
void TVibration_Monitoring_Form::BindToolButtonHandlers() {
  DataSpeedOption->OnClick = [this](QObject* Sender) { DataOptionsClick(Sender); };
  ReportOptions->OnClick = [this](QObject* Sender) { ReportOptionsClick(Sender); };
  ExitButton->OnClick = [this](QObject* Sender) { ExitButtonClick(Sender); };
  AboutButton->OnClick = [this](QObject* Sender) { AboutButtonClick(Sender); };
  Hodogram->OnClick = [this](QObject* Sender) { HodogramClick(Sender); };
  TestSignal->OnClick = [this](QObject* Sender) { TestSignalClick(Sender); };
  Report->OnClick = [this](QObject* Sender) { ReportClick(Sender); };
  Transferfunction->OnClick = [this](QObject* Sender) { TransferfunctionClick(Sender); };
  EigenFrequencyAnalysis->OnClick = [this](QObject* Sender) {
    EigenFrequencyAnalysisClick(Sender);
  };
  AutoReport->OnClick = [this](QObject* Sender) { AutoReportClick(Sender); };
}

// When this dialog closes, its FormClose makes the main window read and show all data again with
// the new options.
void TVibration_Monitoring_Form::DataOptionsClick(QObject*) {
  ShowFromSpringBackButton(*DataSpeedOption, *Vibration_Display_Filtering_Form);
}

void TVibration_Monitoring_Form::ReportOptionsClick(QObject*) {
  ShowFromSpringBackButton(*ReportOptions, *vibration_reportoptions_form);
}

// Closing runs the main window's FormClose, which ends the auto report and then saves the
// settings.
void TVibration_Monitoring_Form::ExitButtonClick(QObject*) { Close(); }

void TVibration_Monitoring_Form::AboutButtonClick(QObject*) { Vibration_about_form->Show(); }

// Hodogram acts as a toggle whose Down state after the click decides the action: pressed opens the
// hodogram window, released closes it.
void TVibration_Monitoring_Form::HodogramClick(QObject*) {
  if (Hodogram->Down()) {
    Vibration_Hodogram_form->Show();
  } else {
    Vibration_Hodogram_form.Close();
  }
}

}  // namespace tembrix
