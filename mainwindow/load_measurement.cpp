// The main window's side of a load: the options are taken from the controls at the moment the
// load runs, and the aux and channel-group buttons follow the record afterwards.
#include "data/load_dispatcher.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

// The one place where what a load met becomes boxes: each names its file (and line).
void ShowLoadErrors(const std::vector<LoadError>& errors) {
  for (const LoadError& error : errors) {
    const std::string text = LoadErrorBoxText(error);
    if (error.problem == LoadProblem::kNotice) {
      ShowInformationBox(text);
    } else if (error.problem == LoadProblem::kConversion) {
      // The framework's box of a conversion error, as for one raised anywhere else.
      Messages().Show(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    } else {
      ShowErrorBox(text);
    }
  }
}

}  // namespace

std::vector<TSpeedButton*> TVibration_Monitoring_Form::ChannelGroupButtons() const {
  return {SecondChannels, ThirdChannels,   FourthChannels, FifthChannels,
          SixthChannels,  SeventhChannels, EighthChannels};
}

int TVibration_Monitoring_Form::ShownChannelGroup() const {
  const std::vector<TSpeedButton*> buttons = ChannelGroupButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->Visible() && buttons[i]->Down()) {
      return kFirstChannelGroup + static_cast<int>(i);
    }
  }
  return 1;
}

bool TVibration_Monitoring_Form::SecondChannelsDown() const { return SecondChannels->Down(); }

void TVibration_Monitoring_Form::SetSecondChannelsDown(bool down) { SecondChannels->SetDown(down); }

LoadOptions TVibration_Monitoring_Form::CurrentLoadOptions() const {
  LoadOptions options;
  options.kind = ChosenDataKind();
  options.dataFormat = DataFormat->ItemIndex();
  options.folder = ProjectFolder();
  options.selectedNames = SelectedListItems();
  options.seg2.ignoreBlockSize = Seg2IgnoreBlockSize->Checked();
  options.seg2.ignoreStringLength = Seg2IgnoreStringLength->Checked();
  options.seg2.controlFormat = Seg2ControlFormat->Checked();
  options.seg2.ignoreStringTerminator = Seg2IgnoreStringTerminator->Checked();
  options.seg2SingleChannel = SEG2SingleChannel->Checked();
  options.sorting = SEG2Sorting->ItemIndex();
  options.freeFormat.fileHeaderBytes = FileHeaderEdit->Text();
  options.freeFormat.traceHeaderBytes = TraceHeaderEdit->Text();
  options.freeFormat.timeIncrement = TimeIncrementEdit->Text();
  options.freeFormat.sampleNumber = SampleNumberEdit->Text();
  options.freeFormat.sampleType = FreeBitGroup->ItemIndex();
  const std::vector<TSpeedButton*> groupButtons = ChannelGroupButtons();
  for (size_t i = 0; i < groupButtons.size(); ++i) {
    if (groupButtons[i]->Down()) {
      options.askedGroup = kFirstChannelGroup + static_cast<int>(i);
      break;
    }
  }
  return options;
}

bool TVibration_Monitoring_Form::LoadMeasurementFile(const std::string& FileName, bool ShowErrors,
                                                     FileChoice choice) {
  // Whatever this load reads replaces the record loaded before (the transfer function loads its
  // files here too): the caller that loads a record of the list names it afterwards. Its results,
  // KB and RMS maxima among them, go with it.
  loadedRecord_ = {};
  shownResults_.reset();
  kbComputedWith_.reset();
  rmsComputedWith_.reset();
  // Every load starts with the group buttons hidden; a button that is down stays down.
  const std::vector<TSpeedButton*> groupButtons = ChannelGroupButtons();
  for (TSpeedButton* button : groupButtons) button->Hide();

  const LoadOutcome outcome =
      tembrix::LoadMeasurementFile(FileName, ShowErrors, CurrentLoadOptions(), choice);
  ShowLoadErrors(outcome.errors);
  if (!outcome.buttonsDecided) return outcome.loaded;

  if (outcome.showAux) {
    AuxComponent->Show();
  } else {
    if (AuxComponent->Down()) {
      AuxComponent->SetDown(false);
      FormResize(this);
    }
    AuxComponent->Hide();
  }
  for (size_t i = 0; i < groupButtons.size(); ++i) {
    if (outcome.releaseGroupButtons) groupButtons[i]->SetDown(false);
    groupButtons[i]->SetVisible(outcome.showGroupButton[kFirstChannelGroup + i]);
  }
  return outcome.loaded;
}

}  // namespace tembrix
