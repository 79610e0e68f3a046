// The report window: one page per measurement on screen and on the printer. The page picture
// holds the page text; the seven charts lie over it at their page positions. In batch mode a list
// beside the page holds the project folder's files, whose selected names are the batch pages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/report_choices.h"
#include "analysis/report_page.h"
#include "data/vibration_funct.h"
#include "processing/chart_list.h"
#include "processing/report_layout.h"
#include "vcl/check_box.h"
#include "vcl/core/text_file.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/labeled_edit.h"
#include "vcl/list_box.h"
#include "vcl/panel.h"
#include "vcl/rchart.h"
#include "vcl/scroll_box.h"
#include "vcl/speed_button.h"
#include "vcl/splitter.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

// Which charts the report shows: the time series with the compliance chart, the spectra, or both.
extern bool ReportWithEvent;
extern bool ReportWithFFT;
// Batch pages: the number selected when the batch was last loaded, and the current one (from 1).
extern int32_t ReportPageCount;
extern int32_t ReportPageIndex;

class Tvibration_report_form : public TForm {
 public:
  Tvibration_report_form();

  void FormShow(QObject* Sender);
  void FormClose(QObject* Sender);
  void GenerateBatchReportClick(QObject* Sender);
  void ListBox1DblClick(QObject* Sender);
  void NextButtonClick(QObject* Sender);
  void PreviousButtonClick(QObject* Sender);
  void LandscapeClick(QObject* Sender);
  void PrintAllButtonClick(QObject* Sender);
  void PrintButtonClick(QObject* Sender);
  void SpeedButton5Click(QObject* Sender);
  // The automatic report's page of the chosen file, printed without dialogs into the job that
  // its run began; with the summary option the page's lines go beside the record.
  void PrintAutomaticPage();
  // What the report reports once per run (a logo that cannot be loaded) is reported again from
  // now on: a run is an opening of the window, a print, or a whole automatic report.
  void BeginReportRun() { run_ = ReportRun(); }

  // Composes the current page on screen (Print false), or prints it: with All in batch mode every
  // selected batch file as one page of one job; AskPrinter shows the print dialog first.
  void GenerateReport(bool Print, bool All, bool AskPrinter);

  // The report's chart for the main window's chart `slot`: the X, Y and Z time series and
  // spectra; nullptr for the vector sum and the auxiliary channel, which the report leaves out.
  TRChart* Chart(ChartSlot slot) const;
  // The main window's list indices of the batch pages, in page order.
  std::vector<int> BatchPageFiles() const;

  TPanel* Panel1;
  TSpeedButton* PrintButton;
  TSpeedButton* PrintAllButton;
  TSpeedButton* GenerateBatchReport;
  TSpeedButton* PreviousButton;
  TSpeedButton* NextButton;
  TSpeedButton* SpeedButton5;
  TSpeedButton* LoadButton;
  TLabeledEdit* PageNumber;
  TCheckBox* GenerateSummaryTextReport;
  TCheckBox* Landscape;
  TScrollBox* ReportScrollBox;
  TImage* ReportImage;
  TRChart* XComponentChart;
  TRChart* YComponentChart;
  TRChart* ZComponentChart;
  TRChart* ComplianceChart;
  TRChart* XFFTChart;
  TRChart* YFFTChart;
  TRChart* ZFFTChart;
  TListBox* ListBox1;
  TSplitter* Splitter1;
  TPrintDialog PrintDialog1;
  TSaveTextFileDialog SaveTextFileDialog1;

 private:
  // Closes the summary file when a print ends, however it ends.
  class SummaryFileScope {
   public:
    explicit SummaryFileScope(Tvibration_report_form& form) : form_(form) {}
    SummaryFileScope(const SummaryFileScope&) = delete;
    SummaryFileScope& operator=(const SummaryFileScope&) = delete;
    ~SummaryFileScope() { form_.CloseSummaryFile(); }

   private:
    Tvibration_report_form& form_;
  };

  void CreateControls();
  void BindHandlers();
  void StartReport(const ReportChoices& options);
  void ComposeScreenPage(const ReportChoices& options);
  void PrintReport(bool All, bool AskPrinter, const ReportChoices& options);
  // Prints the page of the loaded record as the job's sheet `sheet` (its page number in a batch).
  void PrintCurrentPage(const ReportChoices& options, int sheet);
  // Begins the print job: its title and orientation, and where it goes.
  void BeginJob(const ReportChoices& options, bool autoRun);
  // A page needs a loaded record (or the transfer function's spectra).
  bool RecordOnPage() const;
  // Whether a print (All: of the batch) has a page to print; if not, says so in a box.
  bool SomethingToPrint(bool All) const;
  // The charts the page's content shows; none without a record.
  void ShowPageCharts(const ReportChoices& options, bool record);
  // The page of a file that could not be read: its name and that it could not be read.
  void DrawUnreadablePage(const ReportScreenLayout& layout);
  // Prints the page (All: the batch) with the print dialog, then composes the screen page again,
  // also when the print failed.
  void PrintThenShowAgain(QObject* Sender, bool All);
  void ShowBatchPage(QObject* Sender, int page);
  void ShowPageNumber();
  // Creates or empties the summary text file `path`; an empty path leaves it closed.
  void OpenSummaryFile(const std::string& path);
  void CloseSummaryFile();

  ReportCaptions captions_;
  TextFileWriter summaryFile_;
  std::string summaryPath_;
  ReportRun run_;
};

extern WindowOnDemand<Tvibration_report_form> vibration_report_form;

}  // namespace tembrix
