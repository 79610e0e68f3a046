// The test-signal generator: while the main window's "test signal" button is down, the pipeline
// generates a cosine or a linear sweep from this dialog's edits in place of reading a file, and
// processes and draws it like a loaded measurement.
#pragma once

#include "processing/test_signal.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/labeled_edit.h"
#include "vcl/radio_group.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

class Tvibration_testsignal_form : public TForm {
 public:
  Tvibration_testsignal_form();

  // Replaces the current measurement by the signal the edits describe. False when the signal is
  // refused (too many samples); a conversion error of an edit propagates.
  bool GenerateTestSignal();
  void StartButtonClick(QObject* Sender);
  void SignalTypeClick(QObject* Sender);
  void CloseButtonClick(QObject* Sender);
  void FormClose(QObject* Sender);

  TRadioGroup* SignalType;
  TLabeledEdit* Amplitude;
  TLabeledEdit* duration;
  TLabeledEdit* samplerate;
  TLabeledEdit* MinFrequency;
  TLabeledEdit* MaxFrequency;
  TLabeledEdit* damping;
  TButton* StartButton;
  TButton* CloseButton;

 private:
  // Creates every control with its design caption, default and position.
  void CreateControls();
  void BindHandlers();
  // The signal's parameters from the edits, read in the generator's order.
  TestSignalParameters ReadParameters() const;
};

extern WindowOnDemand<Tvibration_testsignal_form> vibration_testsignal_form;

}  // namespace tembrix
