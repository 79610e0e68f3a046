/*
 * Drives the report window: each opening composes the screen page through GenerateReport, and
 * printing reuses the same call with the print flags set. Batch mode fills a sorted list with the
 * main window's files. The selected names are mapped back to the main window's indices to form the
 * pages, and the pages are loaded there one at a time. ReportPageCount and ReportPageIndex are
 * shared globals that hold the batch position between clicks. A print may open a summary text file
 * first. SummaryFileScope closes that file when the print ends, and the screen page is composed
 * again afterwards.
 */
#include "analysis/vibration_report_form.h"

#include <algorithm>

#include "analysis/analysis_host.h"
#include "analysis/vibration_reportoptions_form.h"
#include "data/file_helpers.h"
#include "vcl/clipboard.h"
#include "vcl/core/automatic_run.h"
#include "vcl/core/message_sink.h"
#include "vcl/graphics.h"

namespace tembrix {

WindowOnDemand<Tvibration_report_form> vibration_report_form("vibration_report_form");
// Zero until a batch is loaded; page numbers count from 1, so 0 means no batch page is loaded.
bool ReportWithEvent = true;
bool ReportWithFFT = true;
int32_t ReportPageCount = 0;
int32_t ReportPageIndex = 0;

namespace {

// The page number's label becomes, for three selected pages, "number from 3".
constexpr const char* kPageCountLabel = "number from ";
const std::string kSummaryWriteError = "error during writing file ";

}  // namespace

Tvibration_report_form::Tvibration_report_form() {
  SetCaption("Event/FFT Report");
  SetClientWidth(779);
  SetClientHeight(518);
  CreateControls();
  BindHandlers();
}

void Tvibration_report_form::BindHandlers() {
  OnShow = [this](QObject* Sender) {
    // Each opening is a run of its own, except the openings of one automatic run's files.
    if (!AutomaticRunActive()) BeginReportRun();
    FormShow(Sender);
  };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
  GenerateBatchReport->OnClick = [this](QObject* Sender) { GenerateBatchReportClick(Sender); };
  ListBox1->OnDblClick = [this](QObject* Sender) { ListBox1DblClick(Sender); };
  // The load button does what a double click on the list does: it reloads the batch from the
  // current selection.
  LoadButton->OnClick = [this](QObject* Sender) { ListBox1DblClick(Sender); };
  NextButton->OnClick = [this](QObject* Sender) { NextButtonClick(Sender); };
  PreviousButton->OnClick = [this](QObject* Sender) { PreviousButtonClick(Sender); };
  Landscape->OnClick = [this](QObject* Sender) { LandscapeClick(Sender); };
  PrintAllButton->OnClick = [this](QObject* Sender) { PrintAllButtonClick(Sender); };
  PrintButton->OnClick = [this](QObject* Sender) { PrintButtonClick(Sender); };
  SpeedButton5->OnClick = [this](QObject* Sender) { SpeedButton5Click(Sender); };
}

// Indexed directly by slot, so slot must lie between 0 and kChartCount - 1; slots 3, 4 and 8 give
// nullptr.
TRChart* Tvibration_report_form::Chart(ChartSlot slot) const {
  TRChart* const charts[kChartCount] = {XComponentChart, YComponentChart, ZComponentChart,
                                        nullptr,         nullptr,         XFFTChart,
                                        YFFTChart,       ZFFTChart,       nullptr};
  return charts[slot];
}

// Walks the list from top to bottom, so the page order is the sorted list order, not the main
// window's. A selected name that the main window no longer lists is dropped, so there can be fewer
// pages than selected lines. A duplicated name maps to its first index.
std::vector<int> Tvibration_report_form::BatchPageFiles() const {
  // By name: the main window's list may have been refilled since the batch list was.
  const std::vector<std::string> files = MainWindow().ListedFiles();
  std::vector<int> pages;
  for (int line = 0; line < ListBox1->Items().Count(); ++line) {
    if (!ListBox1->Selected(line)) continue;
    const auto found = std::find(files.begin(), files.end(), ListBox1->Items()[line]);
    if (found != files.end()) pages.push_back(static_cast<int>(found - files.begin()));
  }
  return pages;
}

void Tvibration_report_form::FormShow(QObject* Sender) {
  MainWindow().SetReportButtonDown(true);
  // Any opening not caused by batch paging or by print-all leaves batch mode. Raising the button
  // and running its click handler clears the list and disables the page controls. ShowBatchPage
  // passes GenerateBatchReport as the sender, so paging stays in batch mode.
  if (GenerateBatchReport->Down() && Sender != GenerateBatchReport && Sender != PrintAllButton) {
    GenerateBatchReport->SetDown(false);
    GenerateBatchReportClick(Sender);
  }
  GenerateReport(false, false, true);
  if (GenerateBatchReport->Down()) ShowPageNumber();
  ReportScrollBox->update();
}

// Closing always ends batch mode and releases the main window's report button, so the next opening
// starts with a single page.
void Tvibration_report_form::FormClose(QObject*) {
  GenerateBatchReport->SetDown(false);
  ListBox1->Items().Clear();
  ListBox1->Hide();
  Splitter1->Hide();
  for (TControl* control :
       std::initializer_list<TControl*>{PageNumber, PreviousButton, NextButton, PrintAllButton}) {
    control->SetEnabled(false);
  }
  MainWindow().SetReportButtonDown(false);
}

// The list is emptied on every toggle. Entering batch mode also leaves the main window's
// multi-select and chooses the full range before refilling the list from the main window's files.
void Tvibration_report_form::GenerateBatchReportClick(QObject*) {
  const bool batch = GenerateBatchReport->Down();
  ListBox1->SetVisible(batch);
  for (TControl* control :
       std::initializer_list<TControl*>{PageNumber, PreviousButton, NextButton, PrintAllButton}) {
    control->SetEnabled(batch);
  }
  ListBox1->Items().Clear();
  Splitter1->SetVisible(batch);
  if (!batch) return;
  ListBox1->SetSorted(true);
  ListBox1->SetMultiSelect(true);
  MainWindow().LeaveMultiSelect();
  MainWindow().ChooseFullRange();
  for (const std::string& file : MainWindow().ListedFiles()) {
    ListBox1->Items().Add(file);
  }
}

void Tvibration_report_form::ShowPageNumber() {
  PageNumber->EditLabel().SetCaption(kPageCountLabel + std::to_string(ReportPageCount));
  PageNumber->SetText(std::to_string(ReportPageIndex));
}

// Recounts the pages from the current selection and loads the first one. With nothing selected,
// the count becomes 0, the index keeps its old value, and only the page number display is
// refreshed.
void Tvibration_report_form::ListBox1DblClick(QObject* Sender) {
  if (!ListBox1->Visible()) return;
  const std::vector<int> pages = BatchPageFiles();
  ReportPageCount = static_cast<int32_t>(pages.size());
  if (!pages.empty()) {
    const std::string first = MainWindow().ListedFiles()[pages.front()];
    ListBox1->SetItemIndex(ListBox1->Items().IndexOf(first));
    ReportPageIndex = 1;
    MainWindow().ShowListedFile(Sender, pages.front());
    GenerateReport(false, false, true);
  }
  ShowPageNumber();
}

// Pages are recomputed from the selection at each call, so page n always maps to the n-th selected
// name as the list stands now. Out-of-range pages and calls outside batch mode do nothing.
void Tvibration_report_form::ShowBatchPage(QObject* Sender, int page) {
  const std::vector<int> pages = BatchPageFiles();
  if (!GenerateBatchReport->Down() || page < 1 || page > static_cast<int>(pages.size())) return;
  ReportPageIndex = page;
  MainWindow().ShowListedFile(Sender, pages[page - 1]);
  PageNumber->SetText(std::to_string(ReportPageIndex));
  FormShow(GenerateBatchReport);
}

void Tvibration_report_form::NextButtonClick(QObject* Sender) {
  // Bounded by the count from the last load; ShowBatchPage checks again against the current
  // selection.
  if (ReportPageIndex < ReportPageCount) ShowBatchPage(Sender, ReportPageIndex + 1);
}

void Tvibration_report_form::PreviousButtonClick(QObject* Sender) {
  if (ReportPageIndex > 1) ShowBatchPage(Sender, ReportPageIndex - 1);
}

void Tvibration_report_form::LandscapeClick(QObject* Sender) { FormShow(Sender); }

// Rebuilds the page for the clipboard: the page picture first, then each visible chart at its own
// position on top of it. Slots that have no report chart are skipped.
void Tvibration_report_form::SpeedButton5Click(QObject*) {
  QImage page = NewBitmap(ReportPageWidth, ReportPageHeight);
  TCanvas canvas;
  canvas.SetDevice(&page);
  canvas.Draw(0, 0, ReportImage->Picture());
  const auto drawChart = [&canvas](TRChart& chart) {
    if (chart.Visible()) canvas.Draw(chart.Left(), chart.Top(), chart.CopyToBitmap());
  };
  drawChart(*ComplianceChart);
  for (const ChartDescription& description : kCharts) {
    if (TRChart* chart = Chart(description.slot)) drawChart(*chart);
  }
  SetClipboardImage(page);
}

// Any summary file still open is closed first. The path is kept so that an error while closing can
// name the file.
void Tvibration_report_form::OpenSummaryFile(const std::string& path) {
  CloseSummaryFile();
  if (path.empty()) return;
  summaryPath_ = path;
  // The pages are printed all the same: the summary is an addition to them.
  if (!summaryFile_.Open(path)) ShowErrorBox(kSummaryWriteError + path);
}

// Does nothing when no file is open; a failed close is reported with the path kept at opening.
void Tvibration_report_form::CloseSummaryFile() {
  if (summaryFile_.IsOpen() && !summaryFile_.Close()) {
    ShowErrorBox(kSummaryWriteError + summaryPath_);
  }
}

void Tvibration_report_form::PrintAllButtonClick(QObject* Sender) {
  // Reloads the batch from the current selection, so the count printed matches the list.
  if (ListBox1->Visible()) ListBox1DblClick(Sender);
  if (!SomethingToPrint(true)) return;
  SaveTextFileDialog1.InitialDir = MainWindow().ProjectFolder();
  // Cancelling the save dialog prints without a summary.
  if (GenerateSummaryTextReport->Checked() && SaveTextFileDialog1.Execute()) {
    OpenSummaryFile(SaveTextFileDialog1.FileName);
  }
  PrintThenShowAgain(PrintAllButton, true);
}

void Tvibration_report_form::PrintButtonClick(QObject* Sender) {
  if (!SomethingToPrint(false)) return;
  if (GenerateSummaryTextReport->Checked()) {
    SaveTextFileDialog1.InitialDir = MainWindow().ProjectFolder();
    if (SaveTextFileDialog1.Execute()) OpenSummaryFile(SaveTextFileDialog1.FileName);
  }
  PrintThenShowAgain(Sender, false);
}

void Tvibration_report_form::PrintAutomaticPage() {
  const AnalysisHost& form = MainWindow();
  if (GenerateSummaryTextReport->Checked()) {
    // The summary goes beside the record, for example "rec1.txt" in the project folder for a
    // record named rec1.
    OpenSummaryFile(JoinPath(form.ProjectFolder(), form.LoadedRecordName() + ".txt"));
  }
  // Without dialogs; the automatic report closes the window after the page.
  const SummaryFileScope summary(*this);
  // Prints with no print dialog and no screen page afterwards.
  GenerateReport(true, false, false);
}

void Tvibration_report_form::PrintThenShowAgain(QObject* Sender, bool All) {
  // A fresh run means messages that are given once per run, such as a missing logo, appear again
  // for this print.
  BeginReportRun();
  try {
    // The scope ends with the try block, so the summary file is closed before the screen page is
    // composed, both on success and on failure.
    const SummaryFileScope summary(*this);
    GenerateReport(true, All, true);
  } catch (...) {
    // The page on screen comes back before the error is reported: the window never keeps the
    // printer's page size.
    FormShow(Sender);
    throw;
  }
  FormShow(Sender);
}

}  // namespace tembrix
