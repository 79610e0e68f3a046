// The file overview: every file of the file list loaded and processed in turn, one table row of
// its values each, without drawing; the charts are drawn once, for the file shown at the end.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/component_traces.h"
#include "processing/file_overview_table.h"
#include "processing/kb_rms.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "vcl/application.h"
#include "vcl/user_event.h"

namespace tembrix {
namespace {

// Names of the groups 2 to 6 carry their number; the seventh and eighth group's do not.
constexpr int kGroupsWithSuffix = 5;
constexpr int kFileNameColumn = 0;
constexpr int kNameColumnDesignWidth = 120;
constexpr int kValueColumnDesignWidth = 75;

// The values of the record just loaded and processed, for its row: the largest value of each
// component over the selected range with its time, the dominant frequency of the shown part of
// each spectrum in `window`, and with `rmsMaxima` the RMS maxima in place of the peaks. Each file
// is its own record: nothing is taken from the results of the record shown.
FileOverviewValues LoadedRecordValues(bool peakData, bool rmsMaxima, const SpectrumWindow& window) {
  FileOverviewValues values;
  values.headerDate = HeaderDate;
  values.headerTime = HeaderTime;
  values.numberOfSamples = NumberOfSamples;
  values.timeIncrement = TimeIncrement;
  RunResults spectra;
  if (!peakData) ComputeRunSpectrumResults(spectra, window);
  const auto traces = ComponentTraces();
  for (int c = 1; c <= kComponentCount; ++c) {
    const TraceResults results = ComputeTraceResults(
        static_cast<ResultIndex>(c), traces[c]->TraceDataSingle, FirstSelectedSample,
        LastSelectedSample, {.waveData = !peakData, .wave = {}, .rows = {}});
    const size_t column = static_cast<size_t>(c - 1);
    values.maxima[column] = std::fabs(results.peak.value);
    values.peakTimes[column] = results.peakTime;
    values.dominantFrequencies[column] = spectra.spectra[c].dominant.frequency;
  }
  if (rmsMaxima) {
    ComputeTotalRMS();
    for (int c = 1; c <= kComponentCount; ++c) values.maxima[c - 1] = RMSMaxima[c];
  }
  return values;
}

// Every column at its design width, except that names are never cut; the second column takes the
// width of the first ("date/time") or of the third ("dom.frequ."), and the three time columns
// that of the column before them.
void SetColumnWidths(TReportListView& list, const FileOverviewMode& mode) {
  for (int c = 0; c < list.ColumnCount(); ++c) list.SetColumnWidth(c, kValueColumnDesignWidth);
  list.resizeColumnToContents(kFileNameColumn);
  list.SetColumnWidth(kFileNameColumn,
                      std::max(kNameColumnDesignWidth, list.ColumnWidth(kFileNameColumn)));
  list.SetColumnWidth(1, list.ColumnWidth(mode.dateTime ? 0 : 2));
  if (!mode.maxTimes) return;
  // Counted from 0: the time columns follow the column k + 8, where k is 3 for "date/time".
  const int beforeTimes = (mode.dateTime ? 3 : 2) + 8;
  for (int c = beforeTimes + 1; c <= beforeTimes + 3; ++c) {
    list.SetColumnWidth(c, list.ColumnWidth(beforeTimes));
  }
}

}  // namespace

void TVibration_Monitoring_Form::BindFileOverviewHandlers() {
  FilesOverView->OnClick = [this](QObject* Sender) { FilesOverViewClick(Sender); };
  const auto optionClick = [this](QObject* Sender) { FileOverviewCheckClick(Sender); };
  FileOverviewCheck->OnClick = optionClick;
  FileOverviewCheck1->OnClick = optionClick;
  FileOverviewMaxTimes->OnClick = optionClick;
  FilesOverviewList->OnDblClick = [this](QObject* Sender) { FilesOverviewListDblClick(Sender); };
  CopyFilesOverviewToClipboard->OnClick = [this](QObject* Sender) {
    CopyFilesOverviewToClipboardClick(Sender);
  };
}

void TVibration_Monitoring_Form::FilesOverViewClick(QObject* Sender) {
  FilesOverviewPanel->SetVisible(FilesOverView->Checked());
  FormResize(Sender);
  if (!FilesOverView->Checked()) return;
  // The build ends by showing the file chosen before it: the first one, loaded once.
  if (ListBox1->Items().Count() > 0) ListBox1->SetItemIndex(0);
  BuildFilesOverview();
}

void TVibration_Monitoring_Form::FileOverviewCheckClick(QObject*) {
  if (PeakDataChosen() && FileOverviewCheck->ItemIndex() != kDateTimeOverviewItem) {
    // Runs this handler again, which builds the table once.
    FileOverviewCheck->SetItemIndex(kDateTimeOverviewItem);
    return;
  }
  if (FilesOverView->Checked()) BuildFilesOverview();
}

std::string TVibration_Monitoring_Form::ChannelGroupSuffix() const {
  const int group = ShownChannelGroup();
  const bool suffixed =
      group >= kFirstChannelGroup && group < kFirstChannelGroup + kGroupsWithSuffix;
  return suffixed ? " c" + std::to_string(group) : "";
}

void TVibration_Monitoring_Form::BuildFilesOverview() {
  if (SelectedFormatCaption().empty()) return;
  const HourglassCursor hourglass;
  EndToolModes(FilesOverView);
  const int remembered = ListBox1->ItemIndex();
  const bool multiSelect = MultiSelectData->Checked();
  MultiSelectData->SetChecked(false);

  FileOverviewMode mode;
  mode.dateTime = FileOverviewCheck->ItemIndex() == kDateTimeOverviewItem;
  mode.rmsMaxima = FileOverviewCheck1->ItemIndex() == kRmsMaximaOverviewItem;
  mode.maxTimes = FileOverviewMaxTimes->Checked();
  const std::vector<std::string> captions = FileOverviewCaptions(mode);
  FilesOverviewList->ClearRows();
  FilesOverviewList->SetColumnCount(static_cast<int>(captions.size()));
  for (size_t c = 0; c < captions.size(); ++c) {
    FilesOverviewList->SetColumnCaption(static_cast<int>(c), captions[c]);
  }

  const bool peakData = PeakDataChosen();
  const std::string suffix = ChannelGroupSuffix();
  // Every file of the table is processed with the same options.
  const DisplayChoices display = Vibration_Display_Filtering_Form->Choices();
  for (int i = 0; i < ListBox1->Items().Count(); ++i) {
    ListBox1->SetItemIndex(i);
    std::optional<FileOverviewValues> values;
    // A file that raises (text where a number belongs) is reported and ends its own row only.
    RunUserEvent([&] {
      if (!ReadChosenData(FilesOverView, true, display)) return;
      ProcessMeasurement(FilesOverView, display);
      values = LoadedRecordValues(peakData, mode.rmsMaxima,
                                  {ChosenSpectrumRange(display), display.spectrum.art});
    });
    const int row = FilesOverviewList->AddRow();
    const std::vector<std::string> cells =
        FileOverviewCells(mode, ListBox1->Items()[i] + suffix, values);
    FilesOverviewList->SetWholeCell(kFileNameColumn, row, cells[kFileNameColumn]);
    for (size_t c = 1; c < cells.size(); ++c) {
      FilesOverviewList->SetCell(static_cast<int>(c), row, cells[c]);
    }
  }
  SetColumnWidths(*FilesOverviewList, mode);

  ListBox1->SetItemIndex(remembered);
  // The chosen file may be the broken one: its box is shown, and the list and "multiselect" are
  // still put back as they were.
  RunUserEvent([&] { ReadAndShowAllData(TimeSeries, true); });
  FilesOverviewList->DeselectAll();
  if (remembered >= 0 && remembered < FilesOverviewList->RowCount()) {
    FilesOverviewList->SelectRow(remembered, true);
  }
  MultiSelectData->SetChecked(multiSelect);
}

void TVibration_Monitoring_Form::FilesOverviewListDblClick(QObject*) {
  const std::vector<std::string> names = ListBox1->Items().ToVector();
  for (int row = 0; row < FilesOverviewList->RowCount(); ++row) {
    if (!FilesOverviewList->RowSelected(row)) continue;
    const std::string name = FilesOverviewList->Cell(kFileNameColumn, row);
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] != name) continue;
      ListBox1->SetItemIndex(static_cast<int>(i));
      ReadAndShowAllData(FilesOverviewList, true);
      return;
    }
  }
}

void TVibration_Monitoring_Form::CopyFilesOverviewToClipboardClick(QObject*) {
  FilesOverviewList->CopyToClipboard();
}

}  // namespace tembrix
