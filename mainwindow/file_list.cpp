// The main window's left side: the file list of the project folder, the switch between wave and
// peak data, the format panels and the next and previous buttons. Nothing here loads a file; every
// load goes through the load request.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <vector>

#include "data/file_helpers.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/file_matching.h"
#include "processing/result_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Replaces the captions one by one, so the chosen format stays chosen.
void WriteCaptions(TRadioGroup& group, DataKind kind) {
  const DataFormatTable& formats = DataFormats(kind);
  for (int i = 0; i < kDataFormatCount; ++i) group.Items().Put(i, std::string(formats[i].caption));
}

// The names of the regular files in `directory` that the format lists. A folder that cannot be
// read lists nothing.
std::vector<std::string> MatchingFileNames(const std::string& directory,
                                           const std::string& extension) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code typeError;
    if (!entry->is_regular_file(typeError)) continue;
    std::string name = entry->path().filename().string();
    if (MatchesFileList(name, extension)) names.push_back(std::move(name));
  }
  return names;
}

// The number in `text` as a 32-bit float; false, leaving `value`, for a text that is no number
// (yet) or a number beyond the float range.
bool TryReadSingle(const std::string& text, float& value) {
  double number = 0;
  if (!TryStrToFloat(text, number) || std::fabs(number) > FLT_MAX) return false;
  value = static_cast<float>(number);
  return true;
}

}  // namespace

void TVibration_Monitoring_Form::BindBrowsingHandlers() {
  const TNotifyEvent dataFormatClick = [this](QObject* Sender) { DataFormatClick(Sender); };
  FileType->OnClick = dataFormatClick;
  DataFormat->OnClick = dataFormatClick;
  SEG2Sorting->OnClick = dataFormatClick;
  FolderTree1->OnDblClick = [this](QObject* Sender) { FolderTree1DblClick(Sender); };
  MultiSelectData->OnClick = [this](QObject* Sender) { MultiSelectDataClick(Sender); };
  NextButton->OnClick = [this](QObject* Sender) { NextButtonClick(Sender); };
  PreviousButton->OnClick = [this](QObject* Sender) { PreviousButtonClick(Sender); };
  const TNotifyEvent loadRequest = [this](QObject* Sender) { ListBox1DblClick(Sender); };
  ListBox1->OnDblClick = loadRequest;
  LoadButton->OnClick = loadRequest;
  const TNotifyEvent timeRange = [this](QObject* Sender) { TimeIncrementEditChange(Sender); };
  SampleNumberEdit->OnChange = timeRange;
  TimeIncrementEdit->OnChange = timeRange;
  SaveHeaderValues->OnClick = [this](QObject* Sender) { SaveHeaderValuesClick(Sender); };
}

std::string TVibration_Monitoring_Form::SelectedFormatCaption() const {
  const int format = DataFormat->ItemIndex();
  return format < 0 ? std::string() : DataFormat->Items()[format];
}

std::string TVibration_Monitoring_Form::ProjectFolder() const {
  return listFolder_.empty() ? FolderTree1->Directory() : listFolder_;
}

std::string TVibration_Monitoring_Form::SelectedDataFile() const {
  const int index = ListBox1->ItemIndex();
  return index < 0 ? std::string() : JoinPath(ProjectFolder(), ListBox1->Items()[index]);
}

void TVibration_Monitoring_Form::FillFileList(const std::string& Directory,
                                              const std::string& Extension) {
  // A click in the folder tree moves its choice without refilling the list: the names listed
  // stay those of this folder until the next fill.
  listFolder_ = Directory;
  ListBox1->Items().Clear();
  ListBox1->SetSorted(true);
  ListBox1->Items().Assign(MatchingFileNames(Directory, Extension));
}

void TVibration_Monitoring_Form::DataFormatClick(QObject* Sender) {
  SEG2SingleChannel->Hide();
  Seg2Panel->Hide();
  FreeFormatPanel->Hide();
  const bool waveData = !PeakDataChosen();
  SelectByteOrder(ChosenDataKind(), DataFormat->ItemIndex());
  if (waveData) {
    WriteCaptions(*DataFormat, DataKind::kWave);
    const int format = DataFormat->ItemIndex();
    if (format == kSeg2Item) SEG2SingleChannel->Show();
    if (format == kSeg2Item || format == kMenhirItem) Seg2Panel->Show();
    if (format == kFreeFormItem) FreeFormatPanel->Show();
    TimeScaleFactor = 0.001;
    IsWaveData = true;
    // The user decides when the spectra and the spectrum pages come back.
    FFT->SetEnabled(true);
    ReportGroupBox->SetEnabled(true);
  } else {
    WriteCaptions(*DataFormat, DataKind::kPeak);
    ReportGroupBox->SetItemIndex(kEventReportItem);
    ReportGroupBox->SetEnabled(false);
    FFT->SetDown(false);
    FormResize(Sender);
    FFT->SetEnabled(false);
    FileOverviewCheck->SetItemIndex(kDateTimeOverviewItem);
    TimeScaleFactor = 1.0;
    IsWaveData = false;
  }
  Vibration_Display_Filtering_Form->ShowOptionGroups(waveData);
  FillFileList(FolderTree1->Directory(), FileListExtension(SelectedFormatCaption()));
  FitOptionColumnHeight();
  EnableExports();
}

void TVibration_Monitoring_Form::FolderTree1DblClick(QObject*) {
  FillFileList(FolderTree1->Directory(), FileListExtension(SelectedFormatCaption()));
  if (FilesOverView->Checked()) BuildFilesOverview();
}

std::vector<std::string> TVibration_Monitoring_Form::ListedFiles() const {
  return ListBox1->Items().ToVector();
}

bool TVibration_Monitoring_Form::ShowListedFile(QObject* Sender, int index) {
  ListBox1->SetItemIndex(index);
  return ReadAndShowAllData(Sender, true);
}

bool TVibration_Monitoring_Form::ShowOnlyListedFile(QObject* Sender, int index) {
  ClearFileSelection();
  ListBox1->SetItemIndex(index);
  ListBox1->SetSelected(index, true);
  return ReadAndShowAllData(Sender, true);
}

std::vector<std::string> TVibration_Monitoring_Form::SelectedListItems() const {
  std::vector<std::string> names;
  for (const int index : ListBox1->SelectedIndexes()) names.push_back(ListBox1->Items()[index]);
  return names;
}

bool TVibration_Monitoring_Form::LoadedRecordIsChosen() const {
  if (loadedRecord_.name.empty() || loadedRecord_.name != SelectedListItem() ||
      loadedRecord_.folder != ProjectFolder()) {
    return false;
  }
  return !MultiSelectData->Checked() || loadedRecord_.joined == SelectedListItems();
}

bool TVibration_Monitoring_Form::FileChosen() const { return ListBox1->ItemIndex() >= 0; }

void TVibration_Monitoring_Form::LeaveMultiSelect() {
  ListBox1->SetMultiSelect(false);
  MultiSelectData->SetChecked(false);
}

void TVibration_Monitoring_Form::ChooseWaveData() { FileType->SetItemIndex(kWaveDataItem); }

void TVibration_Monitoring_Form::MultiSelectDataClick(QObject*) {
  const bool multiSelect = MultiSelectData->Checked();
  ListBox1->SetMultiSelect(multiSelect);
  PreviousButton->SetEnabled(!multiSelect);
  NextButton->SetEnabled(!multiSelect);
  FilesOverviewList->setSelectionMode(multiSelect ? QAbstractItemView::NoSelection
                                                  : QAbstractItemView::SingleSelection);
}

void TVibration_Monitoring_Form::NextButtonClick(QObject* Sender) {
  const int index = ListBox1->ItemIndex();
  if (index >= ListBox1->Items().Count() - 1) return;
  ListBox1->SetItemIndex(index + 1);
  ListBox1DblClick(Sender);
}

void TVibration_Monitoring_Form::PreviousButtonClick(QObject* Sender) {
  const int index = ListBox1->ItemIndex();
  if (index <= 0) return;
  ListBox1->SetItemIndex(index - 1);
  ListBox1DblClick(Sender);
}

// The free-format edits are read again by the load itself; here they only tell the duration. A
// text that is no number (yet) keeps the last good value without a message while the user types.
// The sample count stays out of the current measurement: its arrays hold the loaded record's
// samples, and a larger count would send every reader of the record past their end.
void TVibration_Monitoring_Form::TimeIncrementEditChange(QObject*) {
  TryReadSingle(TimeIncrementEdit->Text(), TimeIncrement);
  double sampleCount = NumberOfSamples;
  if (double typed = 0; TryStrToFloat(SampleNumberEdit->Text(), typed)) {
    sampleCount = static_cast<double>(Round(typed));
  }
  TimeRangeLabel->SetCaption("timerange: " +
                             FormatGeneral(sampleCount * static_cast<double>(TimeIncrement), 7));
}

}  // namespace tembrix
