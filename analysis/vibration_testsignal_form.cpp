/*
 * Builds a test measurement from the dialog's edits in place of a loaded file. ReadParameters
 * turns the six edits into TestSignalParameters, and GenerateTestSignal sets the shared
 * measurement globals (three channels, a cleared header, the sample count, the padded length)
 * before GenerateTestSamples fills the X trace. The Start button only hands the run to the main
 * window's pipeline, which asks this form for the signal. Closing the form ends the main window's
 * test-signal mode.
 */
#include "analysis/vibration_testsignal_form.h"

#include <string>

#include "analysis/analysis_host.h"
#include "data/date_helpers.h"
#include "data/fft.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "vcl/core/conversions.h"
#include "vcl/core/date_time.h"
#include "vcl/core/message_sink.h"

namespace tembrix {

WindowOnDemand<Tvibration_testsignal_form> vibration_testsignal_form("vibration_testsignal_form");

namespace {

// A text that is no number raises the conversion error, which GenerateTestSignal lets propagate.
double EditValue(const TLabeledEdit& edit) { return StrToFloat(edit.Text()); }

// The header of a generated record: today's start, no device, place or people, and a note that
// says what it is.
void SetTestSignalHeader() {
  DateTimeToDateAndTime(HeaderDate, HeaderTime, Now());
  for (std::string* text :
       {&HeaderEndTime, &HeaderEndDate, &HeaderDeviceName, &HeaderDeviceSerialNo, &HeaderLocation,
        &HeaderObserver, &HeaderCompany, &HeaderClient}) {
    text->clear();
  }
  // Note 0 is left as it was; note 1 marks the record, and every later note is emptied.
  HeaderNotes[1] = "test signal";
  for (size_t note = 2; note < HeaderNotes.size(); ++note) HeaderNotes[note].clear();
}

}  // namespace

Tvibration_testsignal_form::Tvibration_testsignal_form() {
  SetCaption("test signal");
  SetClientWidth(348);
  SetClientHeight(273);
  CreateControls();
  BindHandlers();
}

void Tvibration_testsignal_form::BindHandlers() {
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
  SignalType->OnClick = [this](QObject* Sender) { SignalTypeClick(Sender); };
  StartButton->OnClick = [this](QObject* Sender) { StartButtonClick(Sender); };
  CloseButton->OnClick = [this](QObject* Sender) { CloseButtonClick(Sender); };
}

TestSignalParameters Tvibration_testsignal_form::ReadParameters() const {
  TestSignalParameters parameters;
  // Any item other than the sweep item gives a cosine.
  parameters.Form =
      SignalType->ItemIndex() == kSweepItem ? TestSignalForm::kSweep : TestSignalForm::kCosine;
  parameters.TimeIncrement = EditValue(*samplerate);
  parameters.Duration = EditValue(*duration);
  parameters.MinFrequency = EditValue(*MinFrequency);
  // Read even for a cosine, when the edit is disabled, so its text must still be a number.
  parameters.MaxFrequency = EditValue(*MaxFrequency);
  parameters.Damping = EditValue(*damping);
  parameters.Amplitude = EditValue(*Amplitude);
  return parameters;
}

bool Tvibration_testsignal_form::GenerateTestSignal() {
  TimeDelay = 0.0f;
  NumberOfChannels = 3;
  MainWindow().ChooseWaveData();
  SetTestSignalHeader();
  // Everything is read before anything of the record changes, so an edit that holds no number or
  // a signal that is refused leaves the previous record whole, its increment included.
  const TestSignalParameters parameters = ReadParameters();
  const std::optional<int32_t> count =
      TestSignalSampleCount(parameters.Duration, parameters.TimeIncrement);
  if (!count) {
    ShowErrorBox("the test signal must not have more than " +
                 std::to_string(kMaxTestSignalSamples) + " samples");
    return false;
  }
  TimeIncrement = static_cast<float>(parameters.TimeIncrement);
  NumberOfSamples = *count;
  // Each trace is zeroed up to PaddedLength, so the padding past NumberOfSamples adds nothing to
  // the spectrum; for example, 3000 samples give PaddedLength 4096 and 4097 elements.
  PaddedLength = NextPowerOfTwo(NumberOfSamples);
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    trace->TraceDataSingle.assign(static_cast<size_t>(PaddedLength) + 1, 0.0f);
    trace->NoOfSamples = NumberOfSamples;
  }
  // Only the X trace receives samples here, so Y and Z stay at zero.
  GenerateTestSamples(parameters, NumberOfSamples, XTrace.TraceDataSingle);
  return true;
}

void Tvibration_testsignal_form::StartButtonClick(QObject* Sender) {
  MainWindow().ReadAndShowAllData(Sender, false);
}

void Tvibration_testsignal_form::SignalTypeClick(QObject*) {
  const bool sweep = SignalType->ItemIndex() == kSweepItem;
  MaxFrequency->SetEnabled(sweep);
  // For a cosine, MinFrequency holds its one frequency.
  MinFrequency->EditLabel().SetCaption(sweep ? "min. frequency [Hz]" : "frequency [Hz]");
}

void Tvibration_testsignal_form::CloseButtonClick(QObject*) { Close(); }

void Tvibration_testsignal_form::FormClose(QObject*) { MainWindow().LeaveTestSignalMode(this); }

}  // namespace tembrix
