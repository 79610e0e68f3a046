// The file overview: every file of the file list loaded and processed in turn, one table row of
// its values each, without drawing; the charts are drawn once, for the file shown at the end.
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/folder_names.h"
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
// Room for a short name such as "event-12.seg2".
constexpr int kLeastNameColumnWidth = 80;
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
    const TimedPeak timed = ComputeTimedPeak(traces[c]->TraceDataSingle, FirstSelectedSample,
                                             LastSelectedSample, !peakData);
    const size_t column = static_cast<size_t>(c - 1);
    values.maxima[column] = std::fabs(timed.peak.value);
    values.peakTimes[column] = timed.peakTime;
    values.dominantFrequencies[column] = spectra.spectra[c].dominant.frequency;
  }
  if (rmsMaxima) {
    ComputeTotalRMS();
    for (int c = 1; c <= kComponentCount; ++c) values.maxima[c - 1] = RMSMaxima[c];
  }
  return values;
}

// Every value column as wide as its caption and values need, at most its design width; the name
// column takes the room the others leave (never more than its longest name, never less than a
// short one), so that one long name does not push the values out of sight: the whole name is in
// its tooltip and in the copied table. The second column takes the width of the first
// ("date/time") or of the third ("dom.frequ."), and the three time columns that of the column
// before them; a column whose own values need more keeps that.
void SetColumnWidths(TReportListView& list, const FileOverviewMode& mode) {
  for (int c = 1; c < list.ColumnCount(); ++c) {
    list.FitColumnToContents(c);
    list.SetColumnWidth(c, std::min(kValueColumnDesignWidth, list.ColumnWidth(c)));
  }
  list.FitColumnToContents(kFileNameColumn);
  if (!mode.dateTime) list.SetColumnWidth(1, std::max(list.ColumnWidth(1), list.ColumnWidth(2)));
  if (mode.maxTimes) {
    // Counted from 0: the time columns follow the column k + 8, where k is 3 for "date/time".
    const int beforeTimes = (mode.dateTime ? 3 : 2) + 8;
    for (int c = beforeTimes + 1; c <= beforeTimes + 3; ++c) {
      list.SetColumnWidth(c, std::max(list.ColumnWidth(c), list.ColumnWidth(beforeTimes)));
    }
  }
  // "date/time" is as wide as the name: the two share the room.
  const int sharing = mode.dateTime ? 2 : 1;
  int others = 0;
  for (int c = sharing; c < list.ColumnCount(); ++c) others += list.ColumnWidth(c);
  // The viewport is laid out only once the table is shown; a vertical scroll bar may take its part.
  const int viewport =
      list.maximumViewportSize().width() - list.verticalScrollBar()->sizeHint().width();
  const int room = std::max(kLeastNameColumnWidth, (viewport - others) / sharing);
  list.SetColumnWidth(kFileNameColumn, std::min(room, list.ColumnWidth(kFileNameColumn)));
  if (mode.dateTime) list.SetColumnWidth(1, list.ColumnWidth(0));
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
  // Most files have no side file: one listing answers for them, where a failed open per file
  // would cost nearly as much as the loads' own opens.
  const FolderNames listedFolder(ProjectFolder());
  // Every row is made with its name before the first load and filled in place: a row taken from
  // the memory one load has just freed would leave too little of it for the next load, which
  // would then take fresh memory for every file.
  std::vector<std::vector<std::string>> rows;
  rows.reserve(static_cast<size_t>(ListBox1->Items().Count()));
  for (int i = 0; i < ListBox1->Items().Count(); ++i) {
    rows.push_back(FileOverviewCells(mode, ListBox1->Items()[i] + suffix, std::nullopt));
  }
  {
    // Following the build through the list would cost the shown window more than the loads.
    const TListBox::QuietWalk walk(*ListBox1);
    for (int i = 0; i < ListBox1->Items().Count(); ++i) {
      ListBox1->SetItemIndex(i);
      std::optional<FileOverviewValues> values;
      // A file that raises (text where a number belongs) is reported and ends its own row only.
      RunUserEvent([&] {
        if (!ReadChosenData(FilesOverView, true, display, &listedFolder)) return;
        ProcessMeasurement(FilesOverView, display);
        values = LoadedRecordValues(peakData, mode.rmsMaxima,
                                    {ChosenSpectrumRange(display), display.spectrum.art});
      });
      if (values) FillFileOverviewCells(mode, *values, rows[static_cast<size_t>(i)]);
    }
  }
  FilesOverviewList->AddRows(std::move(rows), kFileNameColumn);
  SetColumnWidths(*FilesOverviewList, mode);

  // The table's loads show no record: only the run below loads one to show, if a file is chosen.
  loadedRecord_ = {};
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
