// The automatic report: while the "auto-report" button is down the project folder is scanned
// after every delay, and each record a monitor writes into it is loaded and printed once it has
// stopped growing, every page into one print job that ends with the run.
#include <QTimer>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "data/file_helpers.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/file_matching.h"
#include "processing/folder_watch.h"
#include "vcl/core/automatic_run.h"
#include "vcl/printer.h"
#include "vcl/user_event.h"

namespace tembrix {

namespace {

constexpr int kMillisecondsPerSecond = 1000;
// The summary file of a printed record is named after it.
constexpr const char* kSummaryExtension = ".txt";
// Without a printer the run's pages go into a file named after its first record.
constexpr const char* kPagesExtension = ".pdf";

int runsStarted = 0;

}  // namespace

// The folder and the format are those of the run's start: changing them in the window takes
// effect with the next run.
struct AutoReportRun {
  AutoReportRun(std::string runFolder, std::string runExtension)
      : folder(std::move(runFolder)), extension(std::move(runExtension)), watch(Scan()) {}

  std::vector<WatchedFile> Scan() const { return ScanWatchedFolder(folder, extension); }

  const std::string folder;
  const std::string extension;
  FolderWatch watch;
  // Tells the scheduled scans of this run from those of an earlier one.
  const int number = ++runsStarted;
  // A release while a scan prints (a box of the load lets the user click) ends the run when the
  // scan is done, so that no page is cut off.
  bool scanning = false;
  bool ending = false;
};

TVibration_Monitoring_Form::~TVibration_Monitoring_Form() { EndAutoReport(); }

void TVibration_Monitoring_Form::AutoReportClick(QObject* Sender) {
  if (!AutoReport->Down()) {
    EndAutoReport();
    return;
  }
  if (AutoReportRunning()) return;
  EndToolModes(Sender);
  autoReportRun_ =
      std::make_shared<AutoReportRun>(ProjectFolder(), FileListExtension(SelectedFormatCaption()));
  AutoReportFirstPage = true;
  AutoReportCounter = 0;
  if (Tvibration_report_form* report = vibration_report_form.IfMade()) report->BeginReportRun();
  ScheduleAutoReportScan();
}

void TVibration_Monitoring_Form::ScheduleAutoReportScan() {
  // The delay is read at every wait: a change in the report options takes effect at once.
  const int delay =
      vibration_reportoptions_form->Choices().autoReportDelay * kMillisecondsPerSecond;
  QTimer::singleShot(delay, this, [this, run = autoReportRun_->number] {
    if (AutoReportRunning() && autoReportRun_->number == run) {
      RunUserEvent([this] { AutoReportScan(); });
    }
  });
}

void TVibration_Monitoring_Form::AutoReportScan() {
  if (!AutoReportRunning()) return;
  // The report button of the same group presses AutoReport up without its click.
  if (!AutoReport->Down()) {
    EndAutoReport();
    return;
  }
  AutoReportRun& run = *autoReportRun_;
  run.scanning = true;
  for (const std::string& name : run.watch.Settled(run.Scan())) {
    if (run.ending) break;
    // Nobody may be there to answer a box: what the work on a file reports, an error that ends
    // it included, goes into the run's log naming the file, and the run goes on with the next.
    const AutomaticRunWork work(JoinPath(run.folder, name));
    if (!RunUserEvent([this, &name] { ReportNewFile(name); })) RecoverFromFailedFile();
  }
  run.scanning = false;
  if (run.ending) {
    EndAutoReport();
  } else {
    ScheduleAutoReportScan();
  }
}

void TVibration_Monitoring_Form::ReportNewFile(const std::string& name) {
  AutoReportRun& run = *autoReportRun_;
  // The summary file is written beside the record; it is the run's own, never a record.
  run.watch.Ignore(name + kSummaryExtension);
  run.watch.Ignore(name + kPagesExtension);
  FillFileList(run.folder, run.extension);
  const int index = ListBox1->Items().IndexOf(name);
  if (index < 0) return;
  // A record that does not load was reported by the load and gets no page. It is not done: a
  // monitor may still be writing it, so it is tried again once it has changed and held still.
  if (!ShowOnlyListedFile(AutoReport, index)) {
    run.watch.Failed(name);
    return;
  }
  if (run.ending) return;
  ++AutoReportCounter;
  ReportClick(AutoReport);
  // Opening the report window pressed the report button, which shares AutoReport's group.
  AutoReport->SetDown(true);
  vibration_report_form->PrintAutomaticPage();
  vibration_report_form->Close();
  AutoReport->SetDown(true);
  AutoReportFirstPage = false;
}

// A file whose report failed half way may have left its report window open, and with it the
// report button down in AutoReport's place.
void TVibration_Monitoring_Form::RecoverFromFailedFile() {
  RunUserEvent([] { vibration_report_form.Close(); });
  if (!autoReportRun_->ending) AutoReport->SetDown(true);
}

void TVibration_Monitoring_Form::EndAutoReport() {
  if (!AutoReportRunning()) return;
  AutoReport->SetDown(false);
  if (autoReportRun_->scanning) {
    autoReportRun_->ending = true;
    return;
  }
  autoReportRun_.reset();
  if (AutoReportFirstPage || !Printer().Printing()) return;
  AutoReportFirstPage = true;
  RunUserEvent([] { Printer().EndDoc(); });
}

}  // namespace tembrix
