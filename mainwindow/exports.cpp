// The top bar's "data" and "frequ." buttons: the current measurement as the program's own
// time-series file or as the spectrum file, under a name the user chooses.
#include <filesystem>
#include <string>
#include <vector>

#include "data/components.h"
#include "data/file_helpers.h"
#include "data/spectrum_file.h"
#include "data/timeseries_file.h"
#include "data/vibration_funct.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/chart_captions.h"
#include "processing/result_values.h"
#include "processing/shown_values.h"
#include "processing/spectrum_rows.h"
#include "vcl/core/ascii.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

constexpr std::string_view kTimeSeriesExtension = ".wav";

bool EndsWithWavExtension(std::string_view name) {
  return name.size() >= kTimeSeriesExtension.size() &&
         EqualsIgnoringAsciiCase(name.substr(name.size() - kTimeSeriesExtension.size()),
                                 kTimeSeriesExtension);
}

// The save dialog asked about the name the user chose; a name the program changed is asked about
// again before an existing file of that name is replaced.
bool MayWrite(const std::string& chosen, const std::string& written) {
  std::error_code error;
  if (written == chosen || !std::filesystem::exists(written, error)) return true;
  return AskYesNo(written + " already exists - do you want to replace it?");
}

}  // namespace

void TVibration_Monitoring_Form::BindExportHandlers() {
  SaveDataAsTextFile->OnClick = [this](QObject* Sender) { SaveDataAsTextFileClick(Sender); };
  SaveFrequencyAsTextFile->OnClick = [this](QObject* Sender) {
    SaveFrequencyAsTextFileClick(Sender);
  };
}

void TVibration_Monitoring_Form::EnableExports() {
  const bool loaded = NumberOfSamples > 0;
  SaveDataAsTextFile->SetEnabled(loaded);
  // Peak data have no spectra: their export would be a table of captions without a row.
  SaveFrequencyAsTextFile->SetEnabled(loaded && !PeakDataChosen());
}

std::string TVibration_Monitoring_Form::SelectedListItem() const {
  const int index = ListBox1->ItemIndex();
  return index < 0 ? std::string() : ListBox1->Items()[index];
}

std::string TVibration_Monitoring_Form::RecordListItem() const {
  return loadedRecord_.name.empty() ? SelectedListItem() : loadedRecord_.name;
}

bool TVibration_Monitoring_Form::ExecuteExportDialog() {
  // Where the open dialogs start too: the data are exported beside the files they came from.
  SaveTextFileDialog1.InitialDir = ProjectFolder();
  return SaveTextFileDialog1.Execute();
}

void TVibration_Monitoring_Form::SaveDataAsTextFileClick(QObject*) {
  if (!ExecuteExportDialog()) return;
  const std::string chosen = SaveTextFileDialog1.FileName;
  const std::string fileName =
      EndsWithWavExtension(chosen) ? chosen : chosen + std::string(kTimeSeriesExtension);
  if (!MayWrite(chosen, fileName)) return;
  if (!WriteTimeSeriesFile(fileName, {.originalFileName = RecordListItem(),
                                      .channelGroupShown = SecondChannels->Down(),
                                      .peakData = PeakDataChosen()})) {
    ShowErrorBox(WriteErrorMessage(fileName));
  }
}

void TVibration_Monitoring_Form::SaveFrequencyAsTextFileClick(QObject*) {
  if (!ExecuteExportDialog()) return;
  // The rows are the values the spectrum charts show, even when those charts are hidden now, and
  // the captions those charts carry for the record's results.
  const RunChoices choices = CurrentRunChoices();
  const RunResults* results = CompletedShownResults(choices);
  const FrequencySpectrumArt art = choices.display.spectrum.art;
  SpectrumFileView view;
  view.originalFileName = RecordListItem();
  view.channelGroupShown = SecondChannels->Down();
  if (!IsOctaveArt(art) && !IsThirdOctaveArt(art)) view.frequencyIncrement = FrequencyIncrement;
  const int group = TransferFunctionModeOn() ? 1 : ShownChannelGroup();
  for (const ChartDescription& description : kCharts) {
    if (!description.spectrum) continue;
    const std::string caption = WithChannelGroupDigit(ChartBaseCaption(description), group);
    view.chartCaptions.push_back(
        results == nullptr ? caption
                           : SpectrumChartCaption(caption, description.component,
                                                  results->spectra[description.component], art,
                                                  true, choices.report.peakDecimals));
  }
  std::vector<const TSingleDynArray*> spectra = {&XFrequencyValues, &YFrequencyValues,
                                                 &ZFrequencyValues};
  if (HasAuxChannel(NumberOfChannels)) spectra.push_back(&AuxFrequencyValues);
  if (!WriteSpectrumFile(SaveTextFileDialog1.FileName, view, SpectrumFileRows(art, spectra))) {
    ShowErrorBox(WriteErrorMessage(SaveTextFileDialog1.FileName));
  }
}

}  // namespace tembrix
