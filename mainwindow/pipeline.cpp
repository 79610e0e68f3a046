// The load request and the load-process-show run it starts: read the chosen file (or join the
// chosen files), process it as the display dialog asks, compute the result values, show the
// header values and redraw every visible chart.
#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <vector>

#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_report_form.h"
#include "data/fft.h"
#include "data/file_helpers.h"
#include "data/load_finishing.h"
#include "data/vibration_funct.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/component_traces.h"
#include "processing/file_join.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "vcl/application.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

// Peak data with this many channels hold two channel groups, and the group shown is chosen by the
// load: they are read again at every run.
constexpr int kChannelsOfTwoGroups = 6;
// The file overview's first column holds the file names.
constexpr int kOverviewFileNameColumn = 0;
constexpr const char* kNoSamplesToJoinMessage =
    "no samples to join in the file - it is left out of the record";

TSingleDynArray FirstSamples(const TSingleDynArray& samples, int count) {
  const int held = HeldCount(samples, count);
  return TSingleDynArray(samples.begin(), samples.begin() + held + 1);
}

// The file just loaded, as the join keeps it until the joined record is built.
JoinedFile KeepLoadedFile() {
  JoinedFile file;
  file.Start = XTrace.TimeCollect;
  file.HeaderTime = HeaderTime;
  file.Count = std::max(XTrace.NoOfSamples, 0);
  file.X = FirstSamples(XTrace.TraceDataSingle, file.Count);
  file.Y = FirstSamples(YTrace.TraceDataSingle, file.Count);
  file.Z = FirstSamples(ZTrace.TraceDataSingle, file.Count);
  return file;
}

// Whatever way a run ends, the exports are offered exactly while it leaves a record.
class ExportsFollowRecord {
 public:
  explicit ExportsFollowRecord(TVibration_Monitoring_Form& form) : form_(form) {}
  ~ExportsFollowRecord() { form_.EnableExports(); }
  ExportsFollowRecord(const ExportsFollowRecord&) = delete;
  ExportsFollowRecord& operator=(const ExportsFollowRecord&) = delete;

 private:
  TVibration_Monitoring_Form& form_;
};

}  // namespace

bool TVibration_Monitoring_Form::ReadAndShowAllData(QObject* Sender, bool NewFile) {
  // One set of options for the whole run, whatever a step or a box shown during it changes.
  const RunChoices choices = CurrentRunChoices();
  if (ListBox1->ItemIndex() == -1 && !TestSignal->Down()) {
    if (Transferfunction->Down()) DrawTransferFunctionSpectra();
    RefreshScaleMaxima(choices.display);
    return false;
  }
  NumberOfSpectrumValues = 0;
  if (ListBox1->Items().Count() == 0 && !TestSignal->Down()) return false;
  // Whatever this run leaves, the results of the record shown before are not its results.
  shownResults_.reset();
  const HourglassCursor hourglass;
  const ExportsFollowRecord exports(*this);

  // Peak-data files can hold many rows: a change of display options alone does not read them
  // again.
  const bool keepPeakData = PeakDataChosen() && !NewFile &&
                            NumberOfChannels < kChannelsOfTwoGroups && !PeakCalibrationChanged;
  if (TestSignal->Down()) {
    // The generated signal is no file's record.
    loadedRecord_ = {};
    if (TestSignalGenerator && !TestSignalGenerator()) return false;
  } else if (!keepPeakData && !ReadChosenData(Sender, NewFile, choices.display)) {
    return false;
  }
  ComputeShownResults(choices,
                      ProcessMeasurement(Sender, choices.display, choices.report.showDinBands));
  RefreshScaleMaxima(choices.display);
  ShowRunHeaderValues(Sender, choices.display);
  DrawVisibleCharts(choices, *shownResults_);
  if (Hodogram->Down()) Vibration_Hodogram_form->FormShow(this);
  return true;
}

bool TVibration_Monitoring_Form::ReadChosenData(QObject* Sender, bool NewFile,
                                                const DisplayChoices& display,
                                                const FolderNames* listedFolder) {
  // Until this load succeeds, no record is loaded under any name.
  loadedRecord_ = {};
  const bool multiSelect = MultiSelectData->Checked();
  const DataFormatEntry& format = DataFormatAt(ChosenDataKind(), DataFormat->ItemIndex());
  try {
    if (multiSelect && format.join == FileJoin::kByPipeline) {
      if (!JoinSelectedFiles(Sender, display)) return false;
    } else if (multiSelect && format.maxSelectedFiles > 0 &&
               ListBox1->SelCount() > format.maxSelectedFiles) {
      ShowErrorBox("for " + std::string(format.caption) + " data only max. " +
                   std::to_string(format.maxSelectedFiles) + " different datafiles must be chosen");
      return false;
    } else {
      const FileChoice choice = multiSelect ? FileChoice::kSelectedFiles : FileChoice::kGivenFile;
      const std::string chosenFile = SelectedDataFile();
      if (!LoadMeasurementFile(chosenFile, true, choice)) {
        ShowNoMeasurement(Sender, display);
        return false;
      }
      loadedRecord_.path = chosenFile;
      LoadHeaderValuesFile(listedFolder);
    }
  } catch (...) {
    // A load that raised (a conversion error, no memory left) failed like one that reported:
    // nothing of the file shown before stays under the new file's name.
    ShowNoMeasurement(Sender, display);
    throw;
  }
  loadedRecord_.name = SelectedListItem();
  loadedRecord_.folder = ProjectFolder();
  loadedRecord_.joined = multiSelect ? SelectedListItems() : std::vector<std::string>{};
  // Shown again with other options: the header values as the user may have corrected them.
  if (!NewFile) GetHeaderValuesFromFormLabels(false);
  if (PeakDataChosen() && display.peakCalibration) ApplyPeakCalibration(display);
  return true;
}

bool TVibration_Monitoring_Form::JoinSelectedFiles(QObject* Sender, const DisplayChoices& display) {
  std::vector<JoinedFile> files;
  int taken = 0;
  float previousIncrement = 0.0f;
  for (int i = 0; i < ListBox1->Items().Count() && taken < kMaxJoinedFiles; ++i) {
    if (!ListBox1->Selected(i)) continue;
    ++taken;
    const std::string path = JoinPath(ProjectFolder(), ListBox1->Items()[i]);
    // A file that did not load leaves the previous file's samples behind: it takes no place.
    if (!LoadMeasurementFile(path, true)) continue;
    // Without samples, or an interval to place them by, a file's count and start are no
    // values to lay out a join with.
    if (NumberOfSamples <= 0 || !(TimeIncrement > 0.0f)) {
      ShowErrorBox(std::string(kNoSamplesToJoinMessage) + "\n" + path);
      continue;
    }
    if (!files.empty() && TimeIncrement != previousIncrement) {
      ShowErrorBox("timeincrements of selected files not identical");
      ShowNoMeasurement(Sender, display);
      return false;
    }
    previousIncrement = TimeIncrement;
    files.push_back(KeepLoadedFile());
  }
  if (files.empty()) {
    ShowNoMeasurement(Sender, display);
    return false;
  }
  const JoinLayout layout = LayOutJoin(files, TimeIncrement);
  if (layout.NeedsConfirmation() &&
      !AskYesNo("the total number of samples exceeds 10000000 - do you really want to proceed?")) {
    ShowNoMeasurement(Sender, display);
    return false;
  }
  JoinedRecord record;
  bool built = false;
  try {
    built = BuildJoinedRecord(files, layout, record);
    if (!built) ShowErrorBox(TooManySamplesMessage(layout.Total));
  } catch (const std::bad_alloc&) {
    ShowErrorBox("not enough memory to join the selected files");
  }
  if (!built) {
    ShowNoMeasurement(Sender, display);
    return false;
  }
  StoreJoinedRecord(std::move(record));
  return true;
}

void TVibration_Monitoring_Form::ShowNoMeasurement(QObject* Sender, const DisplayChoices& display) {
  NumberOfSamples = 0;
  FinishLoad();
  ComputeDataRange(ChosenDataKind(), false);
  ClearRecordedResults();
  RefreshScaleMaxima(display);
  ShowRunHeaderValues(Sender, display);
  ClearAllCharts();
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    // No axis keeps the range of the file shown before.
    chart->Scale1X().SetRange(0, 1);
    chart->Scale1Y().SetRange(0, 1);
  }
}

void TVibration_Monitoring_Form::ShowRunHeaderValues(QObject*, const DisplayChoices& display) {
  if (KeepEnteredHeaderValues->Checked()) GetHeaderValuesFromFormLabels(true);
  ShowHeaderValues(display);
}

void TVibration_Monitoring_Form::DrawVisibleCharts(const RunChoices& choices,
                                                   const RunResults& results) {
  std::vector<const ChartDescription*> drawn;
  bool timeSeries = false;
  bool spectra = false;
  for (const ChartDescription& description : kCharts) {
    if (!Chart(description.slot)->Visible() || (description.spectrum && PeakDataChosen())) {
      // A chart not drawn keeps nothing of the record shown before.
      ClearChart(description);
      continue;
    }
    drawn.push_back(&description);
    (description.spectrum ? spectra : timeSeries) = true;
  }
  // The scales of the kinds of chart drawn are resolved once for all of them.
  const ChartScales view = ResolveChartScales(choices.display, timeSeries, spectra);
  for (const ChartDescription* description : drawn) {
    // On the overview road the vector-sum chart shows the sum of the last full run, which may be
    // shorter than this record: ShowData reads no sample beyond a trace's end.
    const Component component = description->component;
    ShowData(TraceOf(component), SpectrumOf(component), *Chart(description->slot),
             description->spectrum, ChartBaseCaption(*description), component, choices, view,
             results, true);
  }
}

void TVibration_Monitoring_Form::ComputeShownResults(const RunChoices& choices,
                                                     std::optional<BandMaximaValues> bandMaxima) {
  shownResults_ = ComputeRunResults(ChosenResultsOptions(choices));
  shownResults_->bandMaxima = bandMaxima;
  TakeRunningValues(choices.display, *shownResults_);
  // Peak data have no spectra to evaluate.
  if (!PeakDataChosen()) {
    ComputeRunSpectrumResults(*shownResults_,
                              {ChosenSpectrumRange(choices.display), choices.display.spectrum.art});
  }
}

std::string TVibration_Monitoring_Form::ChartBaseCaption(const ChartDescription& chart) const {
  // In transfer-function mode the X, Y and Z spectra hold the ground's spectrum, the structure's
  // and their quotient.
  constexpr std::array<const char*, 3> kTransferFunctionCaptions = {
      "ground-spectrum", "structure-spectrum", "transfer function"};
  if (TransferFunctionModeOn() && chart.spectrum && IsXYZChart(chart)) {
    return kTransferFunctionCaptions[static_cast<size_t>(chart.component) - 1];
  }
  return std::string(chart.caption);
}

void TVibration_Monitoring_Form::DrawTransferFunctionSpectra() {
  // The tool's record, whose results are its own from now on: its header, its scale maxima and
  // its spectra.
  const RunChoices choices = CurrentRunChoices();
  ComputeShownResults(choices);
  RefreshScaleMaxima(choices.display);
  ShowHeaderValues(choices.display);
  const ChartScales view = ResolveChartScales(choices.display, false, true);
  for (const ChartDescription& description : XYZCharts(true)) {
    TRChart* chart = Chart(description.slot);
    if (!chart->Visible()) continue;
    const Component component = description.component;
    ShowData(TraceOf(component), SpectrumOf(component), *chart, true, ChartBaseCaption(description),
             component, choices, view, *shownResults_, true);
  }
}

void TVibration_Monitoring_Form::ListBox1DblClick(QObject* Sender) {
  vibration_report_form.Close();
  EndToolModes(Sender);
  // An empty caption is a format that peak data does not have: there is nothing to load.
  if (!SelectedFormatCaption().empty()) ReadAndShowAllData(Sender, true);
  FolderTree1->SetDirectory(FolderTree1->Directory());
  const int chosen = ListBox1->ItemIndex();
  if (!FilesOverView->Checked() || chosen < 0) return;
  const std::string name = ListBox1->Items()[chosen];
  FilesOverviewList->DeselectAll();
  for (int row = 0; row < FilesOverviewList->RowCount(); ++row) {
    if (FilesOverviewList->Cell(kOverviewFileNameColumn, row) == name) {
      FilesOverviewList->SelectRow(row, true);
    }
  }
}

}  // namespace tembrix
