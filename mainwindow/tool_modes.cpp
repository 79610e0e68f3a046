// The two modes in which the charts show something other than a loaded file: the test signal and
// the transfer function. A load ends both first, so the file it reads is what the charts show.
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

void TVibration_Monitoring_Form::EndToolModes(QObject* Sender) {
  if (Transferfunction->Down()) {
    Transferfunction->SetDown(false);
    TransferfunctionClick(Sender);
  }
  if (TestSignal->Down()) {
    TestSignal->SetDown(false);
    // TestSignalClick(Sender) ends the test-signal mode here once that tool exists.
  }
}

}  // namespace tembrix
