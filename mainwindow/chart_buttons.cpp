// The component, view and dimension buttons: each lays the charts out again and redraws the
// same data with the new choice.
#include "analysis/vibration_report_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

// TimeSeries and FFT share one handler. The four component buttons and every channel-group button
// share XComponentClick, so any of them also closes the report window and can rebuild the files
// overview.
void TVibration_Monitoring_Form::BindChartButtonHandlers() {
  const auto viewClick = [this](QObject* Sender) { TimeSeriesClick(Sender); };
  TimeSeries->OnClick = viewClick;
  FFT->OnClick = viewClick;
  VectorSum->OnClick = [this](QObject* Sender) { VectorSumClick(Sender); };
  const auto componentClick = [this](QObject* Sender) { XComponentClick(Sender); };
  for (TSpeedButton* button : {XComponent, YComponent, ZComponent, AuxComponent}) {
    button->OnClick = componentClick;
  }
  for (TSpeedButton* button : ChannelGroupButtons()) button->OnClick = componentClick;
  OriginalVelocityGroupBox->OnClick = [this](QObject* Sender) {
    OriginalVelocityGroupBoxClick(Sender);
  };
}

// The charts are laid out again before the data is read and drawn, so the drawing lands in the new
// layout.
void TVibration_Monitoring_Form::TimeSeriesClick(QObject* Sender) {
  FormResize(Sender);
  ReadAndShowAllData(Sender, false);
}

void TVibration_Monitoring_Form::VectorSumClick(QObject* Sender) {
  FormResize(Sender);
  ReadAndShowAllData(Sender, false);
}

// The report window is closed before the charts are redrawn. The files overview is rebuilt only
// while FilesOverView is checked.
void TVibration_Monitoring_Form::XComponentClick(QObject* Sender) {
  FormResize(Sender);
  vibration_report_form.Close();
  ReadAndShowAllData(Sender, false);
  if (FilesOverView->Checked()) BuildFilesOverview();
}

// Only the data is redrawn here; unlike the other handlers, this one does not lay the charts out
// again.
void TVibration_Monitoring_Form::OriginalVelocityGroupBoxClick(QObject* Sender) {
  ReadAndShowAllData(Sender, false);
}

}  // namespace tembrix
