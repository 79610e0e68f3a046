// The load request and the load-process-show run it starts.
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

// The pipeline comes with its own work; until then a run loads and shows nothing.
void TVibration_Monitoring_Form::ReadAndShowAllData(QObject*, bool) {}

void TVibration_Monitoring_Form::ListBox1DblClick(QObject* Sender) {
  // An empty caption is a format that peak data does not have: there is nothing to load.
  if (!SelectedFormatCaption().empty()) ReadAndShowAllData(Sender, true);
}

}  // namespace tembrix
