#include "analysis/vibration_transferfunction_form.h"

#include <algorithm>

#include "analysis/analysis_host.h"
#include "data/components.h"
#include "data/fft.h"
#include "data/file_helpers.h"
#include "forms/radio_items.h"
#include "processing/result_values.h"
#include "processing/transfer_function.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {

WindowOnDemand<Tvibration_transferfunction_form> vibration_transferfunction_form(
    "vibration_transferfunction_form");

namespace {

constexpr int kFirstChannelOfSecondGroup = 6;

const MeasureSingle& ComponentTrace(int item) {
  switch (item) {
    case kYComponentItem:
      return YTrace;
    case kZComponentItem:
      return ZTrace;
    case kAuxComponentItem:
      return AuxTrace;
    default:
      return XTrace;
  }
}

std::string DifferentIntervalsText(const std::string& first, float firstInterval,
                                   const std::string& other, float otherInterval) {
  return "sample intervals of the files differ - their spectra have no common frequencies\n" +
         first + ": " + FloatToStr(firstInterval) + " ms\n" + other + ": " +
         FloatToStr(otherInterval) + " ms";
}

// A run presses the second-channel button for records of two channel groups; whatever way the
// run ends, the main window is left showing channel group 1 again.
class SecondChannelsRelease {
 public:
  SecondChannelsRelease() = default;
  SecondChannelsRelease(const SecondChannelsRelease&) = delete;
  SecondChannelsRelease& operator=(const SecondChannelsRelease&) = delete;
  ~SecondChannelsRelease() { MainWindow().SetSecondChannelsDown(false); }
};

// Counts the boxes shown while it lives, passing each on: a load that has reported its failure
// itself gets no second box for the same file.
class BoxCount : public MessageSink {
 public:
  BoxCount() : previous_(Messages()) { SetMessageSink(this); }
  BoxCount(const BoxCount&) = delete;
  BoxCount& operator=(const BoxCount&) = delete;
  ~BoxCount() override { SetMessageSink(&previous_); }
  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override {
    ++shown_;
    return previous_.Show(text, type, buttons);
  }
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override {
    return previous_.InputQuery(caption, prompt, value);
  }
  int Shown() const { return shown_; }

 private:
  MessageSink& previous_;
  int shown_ = 0;
};

// Loads `file` for one side; false when it did not load, with one box naming it in any case.
bool LoadSideFile(const std::string& file) {
  bool loaded = false;
  int boxes = 0;
  {
    const BoxCount count;
    loaded = MainWindow().LoadMeasurementFile(file, false);
    boxes = count.Shown();
  }
  if (!loaded && boxes == 0) ShowErrorBox("error during assigning file " + file);
  return loaded;
}

}  // namespace

// One side of the quotient: the files, their component and the list that names them.
struct TransferFunctionSide {
  const std::vector<std::string>& files;
  int component;
  TListBox& names;
  const char* caption;
  const char* mismatchMessage;
};

Tvibration_transferfunction_form::Tvibration_transferfunction_form() {
  SetCaption("calculate transfer function");
  CreateControls();
  StartButton->OnClick = [this](QObject* Sender) { StartButtonClick(Sender); };
  reset->OnClick = [this](QObject* Sender) { resetClick(Sender); };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
}

void Tvibration_transferfunction_form::PrepareDialogs() {
  const AnalysisHost& main = MainWindow();
  const std::string filter = main.SelectedFormatCaption();
  for (TOpenDialog* dialog : {&OpenDialog1, &OpenDialog2}) {
    dialog->MultiSelect = true;
    dialog->InitialDir = main.ProjectFolder();
    dialog->Filter = filter;
  }
  OpenDialog1.Title = "choose filenames for generating ground spectrum";
  OpenDialog2.Title = "choose filenames for generating structure spectrum";
}

bool Tvibration_transferfunction_form::ReuseFiles() const {
  return GroundSpectraFileNames->Items().Count() > 0 &&
         StructureSpectraFileNames->Items().Count() > 0 && !OpenDialog1.Files.empty() &&
         !OpenDialog2.Files.empty();
}

void Tvibration_transferfunction_form::StartButtonClick(QObject*) {
  PrepareDialogs();
  // Read before any file is loaded: a text that is no number ends the run with nothing changed.
  const double minFrequency = StrToFloat(MinFrequency->Text());
  const double maxFrequency = StrToFloat(MaxFrequency->Text());
  const double noisePercent = StrToFloat(NoisePercentage->Text());
  band_ = {};
  bandFrequencies_ = {minFrequency, maxFrequency};
  firstFile_.clear();

  // Without the files of either side there is no quotient: the run ends with nothing changed.
  if (!ReuseFiles() && !(OpenDialog1.Execute() && !OpenDialog1.Files.empty())) return;
  // The files are loaded into the measurement one by one; until the run shows its result, the
  // record shown before is kept, and a run that is refused or cancelled leaves it as it was, the
  // second channel group's button included (put back after the run's own release of it).
  const std::unique_ptr<KeptRecord> shown = MainWindow().KeepShownRecord();
  const SecondChannelsRelease release;
  SpectrumAverage ground;
  if (!AverageFiles(
          {OpenDialog1.Files, std::max(Component_file1->ItemIndex(), 0), *GroundSpectraFileNames,
           "ground spectra", "number of samples of the different files must be identicalted"},
          ground)) {
    return;
  }
  const std::string tableBaseName =
      JoinPath(MainWindow().ProjectFolder(), ExtractFileNameUpper(OpenDialog1.Files.back()));

  // A record of two channel groups holds the structure in its second group.
  if (NumberOfChannels >= kFirstChannelOfSecondGroup) {
    StructureSpectraFileNames->Items().Clear();
    StructureSpectraFileNames->Items().Add("structure spectra");
    for (const std::string& file : OpenDialog1.Files) {
      StructureSpectraFileNames->Items().Add(ExtractFileNameUpper(file));
    }
    OpenDialog2.Files = OpenDialog1.Files;
    OpenDialog2.FileName = OpenDialog1.FileName;
    MainWindow().SetSecondChannelsDown(true);
  }
  if (!ReuseFiles() && !(OpenDialog2.Execute() && !OpenDialog2.Files.empty())) return;
  SpectrumAverage structure(ground.PaddedLength());
  if (!AverageFiles(
          {OpenDialog2.Files, std::max(Component_file2->ItemIndex(), 0), *StructureSpectraFileNames,
           "structure spectra", "number of samples of the different files must be identical"},
          structure)) {
    return;
  }
  const std::string component = Component_file1->Items()[std::max(Component_file1->ItemIndex(), 0)];
  shown->Drop();
  ShowTransferFunction(ground, structure, noisePercent,
                       tableBaseName + "_transfunct_" + component + ".tab");
}

bool Tvibration_transferfunction_form::AverageFiles(const TransferFunctionSide& side,
                                                    SpectrumAverage& average) {
  side.names.Items().Clear();
  side.names.Items().Add(side.caption);
  const bool taper = MainWindow().DisplayOptions().cosineTaper;
  TSingleDynArray spectrum;  // one array for all the side's files: a spectrum can be megabytes
  for (const std::string& file : side.files) {
    side.names.Items().Add(ExtractFileNameUpper(file));
    // A file that does not load must not lend the previous file's samples to the average.
    if (!LoadSideFile(file)) return false;
    if (side.component == kAuxComponentItem && !HasAuxChannel(NumberOfChannels)) {
      ShowErrorBox("no Aux-channel available");
      return false;
    }
    if (firstFile_.empty()) {
      firstFile_ = file;
      firstInterval_ = TimeIncrement;
    } else if (TimeIncrement != firstInterval_) {
      ShowErrorBox(DifferentIntervalsText(firstFile_, firstInterval_, file, TimeIncrement));
      return false;
    }
    // The whole record is used, also by the charts that show the traces with the spectra.
    FirstSelectedSample = 1;
    LastSelectedSample = NumberOfSamples;
    NumberOfSelectedSamples = NumberOfSamples;
    PaddedLength = NextPowerOfTwo(NumberOfSelectedSamples);
    NumberOfSpectrumValues = PaddedLength / 2;
    AmplitudeSpectrum(ComponentTrace(side.component).TraceDataSingle, spectrum, PaddedLength,
                      TimeIncrement, FrequencyIncrement, taper);
    band_ = BandBins(bandFrequencies_[0], bandFrequencies_[1], FrequencyIncrement,
                     NumberOfSpectrumValues);
    if (!average.Add(spectrum, PaddedLength, band_)) {
      ShowErrorBox(side.mismatchMessage);
      EndMode();
      return false;
    }
  }
  return true;
}

void Tvibration_transferfunction_form::ShowTransferFunction(const SpectrumAverage& ground,
                                                            const SpectrumAverage& structure,
                                                            double noisePercent,
                                                            const std::string& tableName) {
  TransferFunctionSpectra spectra{std::move(XFrequencyValues), std::move(YFrequencyValues),
                                  std::move(ZFrequencyValues)};
  TransferFunctionQuotient(ground, structure, band_, noisePercent, spectra);
  XFrequencyValues = std::move(spectra.ground);
  YFrequencyValues = std::move(spectra.structure);
  ZFrequencyValues = std::move(spectra.quotient);
  SpectrumBinCount = ground.PaddedLength() / 2;
  // Written before the charts are drawn: the table holds every bin whatever range they show.
  if (!WriteTransferFunctionTable(tableName, ZFrequencyValues, SpectrumBinCount,
                                  FrequencyIncrement)) {
    ShowErrorBox("error during writing file " + tableName);
  }
  shownGroundFiles_ = GroundSpectraFileNames->Items().ToVector();
  shownStructureFiles_ = StructureSpectraFileNames->Items().ToVector();
  MainWindow().DrawTransferFunctionSpectra();
}

void Tvibration_transferfunction_form::EndMode() {
  MainWindow().LeaveTransferFunctionMode(StartButton);
}

void Tvibration_transferfunction_form::resetClick(QObject*) {
  GroundSpectraFileNames->Items().Clear();
  StructureSpectraFileNames->Items().Clear();
}

void Tvibration_transferfunction_form::FormClose(QObject*) {
  resetClick(this);
  // The mode ends with the window, and its charts are emptied.
  shownGroundFiles_.clear();
  shownStructureFiles_.clear();
  // Closed by the main window, the mode has ended already.
  if (MainWindow().TransferFunctionModeOn()) {
    MainWindow().LeaveTransferFunctionMode(this);
  }
}

}  // namespace tembrix
