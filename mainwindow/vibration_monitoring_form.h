// The main window: the hub whose controls are the program's options. A run takes the option
// dialogs' choices once at its start and every step reads them from there; handlers are bound to
// the controls in FormCreate.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/load_dispatcher.h"
#include "mainwindow/display_options.h"
#include "processing/chart_list.h"
#include "processing/run_results.h"
#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/dialogs.h"
#include "vcl/edit.h"
#include "vcl/folder_tree.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/labeled_edit.h"
#include "vcl/list_box.h"
#include "vcl/memo.h"
#include "vcl/panel.h"
#include "vcl/radio_group.h"
#include "vcl/rchart.h"
#include "vcl/report_list_view.h"
#include "vcl/speed_button.h"
#include "vcl/splitter.h"

namespace tembrix {

struct AutoReportRun;
struct ComponentTransforms;
class FolderNames;
class KeptRecord;

class TVibration_Monitoring_Form : public TForm {
 public:
  TVibration_Monitoring_Form();
  // A running automatic report ends with the window: its print job is finished, not lost.
  ~TVibration_Monitoring_Form() override;

  // Window events.
  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  void FormClose(QObject* Sender);
  void FormResize(QObject* Sender);

  // Ends Panel3 at the bottom of the lowest visible option panel.
  void FitOptionColumnHeight();

  // The one load entry: reads `FileName` (or, with kSelectedFiles, the selected files where the
  // format joins several) with the options the controls hold now, then shows the aux and
  // channel-group buttons the record has. Returns whether the measurement holds the file's data.
  bool LoadMeasurementFile(const std::string& FileName, bool ShowErrors,
                           FileChoice choice = FileChoice::kGivenFile);
  LoadOptions CurrentLoadOptions() const;
  // Sets the record shown aside while a tool loads other files (kept_record.cpp).
  std::unique_ptr<KeptRecord> KeepShownRecord();
  std::vector<TSpeedButton*> ChannelGroupButtons() const;

  // Browsing: the file list, the data kind and format, navigation, the header fields.
  // Lists the regular files of `Directory` whose names match the format's `Extension`.
  void FillFileList(const std::string& Directory, const std::string& Extension);
  void DataFormatClick(QObject* Sender);
  void FolderTree1DblClick(QObject* Sender);
  void MultiSelectDataClick(QObject* Sender);
  void NextButtonClick(QObject* Sender);
  void PreviousButtonClick(QObject* Sender);
  void TimeIncrementEditChange(QObject* Sender);
  // Shows the header texts in their fields and the processing applied in ProcessingLabel.
  void ShowAllHeaderValues(QObject* Sender);
  // The header texts from their fields: all of them, or with OnlyEmpty those still empty.
  void GetHeaderValuesFromFormLabels(bool OnlyEmpty);
  void SaveHeaderValuesClick(QObject* Sender);
  void SaveHeaderValuesFile();
  // The chosen file's header texts from its side file, if it has one; a side file that
  // `listedFolder` cannot hold is not looked for.
  void LoadHeaderValuesFile(const FolderNames* listedFolder = nullptr);
  // The load request and the pipeline run it starts. The run returns whether the charts show the
  // chosen record: false when nothing was chosen or the load failed (and was reported).
  void ListBox1DblClick(QObject* Sender);
  bool ReadAndShowAllData(QObject* Sender, bool NewFile);
  // The data kind FileType has chosen.
  bool PeakDataChosen() const;
  DataKind ChosenDataKind() const;
  // The folder whose files ListBox1 lists: the one it was last filled from, whatever folder the
  // tree has chosen since; the tree's folder until the list is first filled.
  std::string ProjectFolder() const;

  // The component, view and dimension buttons.
  void TimeSeriesClick(QObject* Sender);
  void VectorSumClick(QObject* Sender);
  void XComponentClick(QObject* Sender);
  void OriginalVelocityGroupBoxClick(QObject* Sender);

  // The top bar's buttons that open windows or end the program.
  void DataOptionsClick(QObject* Sender);
  void ReportOptionsClick(QObject* Sender);
  // Makes every component's result values current and opens the report window with the content
  // ReportGroupBox chooses; a click that releases the button closes the window.
  void ReportClick(QObject* Sender);
  void ExitButtonClick(QObject* Sender);
  void AboutButtonClick(QObject* Sender);
  // The exports of the current measurement, offered exactly while it holds a record.
  void SaveDataAsTextFileClick(QObject* Sender);
  void SaveFrequencyAsTextFileClick(QObject* Sender);
  void EnableExports();

  // The file overview: one row of values per file of ListBox1.
  void FilesOverViewClick(QObject* Sender);
  void FileOverviewCheckClick(QObject* Sender);
  void FilesOverviewListDblClick(QObject* Sender);
  void CopyFilesOverviewToClipboardClick(QObject* Sender);
  void BuildFilesOverview();

  // The automatic report: while AutoReport is down, every file that appears in the project folder
  // is loaded and its report page printed, all pages into one print job.
  void AutoReportClick(QObject* Sender);
  // One scan of the folder; the run's timer calls it after each delay.
  void AutoReportScan();
  // Ends a running automatic report and the print job it began; nothing when none runs.
  void EndAutoReport();
  bool AutoReportRunning() const { return autoReportRun_ != nullptr; }

  // The mouse over the charts: context box, copying, zooming and the cursor read-out.
  void ChartMouseDown(QObject* Sender, TMouseButton Button);
  void CopyToClipboardClick(QObject* Sender);
  void WorkingGroupBoxCloseClick(QObject* Sender);
  void FormMouseDown(TMouseButton Button);
  void ZoomRadioGroupClick(QObject* Sender);
  // X, Y, Z and aux time series; the hodogram follows their cursor.
  void XComponentChartMouseMoveInChart(QObject* Sender, double X, double Y);
  void VectorSumChartMouseMoveInChart(QObject* Sender, double X, double Y);
  // The four spectra.
  void XFFTChartMouseMoveInChart(QObject* Sender, double X, double Y);
  // Re-plots the hodogram window's "part" range at cursor time `time`; does nothing while that
  // window is hidden.
  void ReplotHodogramAtCursor(double time);
  void HodogramClick(QObject* Sender);
  // Enters test-signal mode while TestSignal is down, ends it when released.
  void TestSignalClick(QObject* Sender);
  // Ends the transfer-function and test-signal modes, as every load must before it reads.
  void EndToolModes(QObject* Sender);
  // The caption of the chosen DataFormat item; empty for a format the data kind does not have.
  std::string SelectedFormatCaption() const;
  // The text of the item chosen in ListBox1; empty when none is chosen.
  std::string SelectedListItem() const;
  // The name of the file whose record is shown, as the list shows it (RecordDataFile).
  std::string RecordListItem() const;
  // Transfer-function mode while Transferfunction is down; the eigenfrequency window while
  // EigenFrequencyAnalysis is down. A Sender that is the tool's own window has closed already.
  void TransferfunctionClick(QObject* Sender);
  void EigenFrequencyAnalysisClick(QObject* Sender);
  // The transfer-function tool's spectra into the visible spectrum charts, with the header values
  // and the scale maxima of the record that now holds them.
  void DrawTransferFunctionSpectra();
  // The caption a run gives `chart`: its list caption, in transfer-function mode the tool's.
  std::string ChartBaseCaption(const ChartDescription& chart) const;
  // Draws `Trace` (AsSpectrum false) or its `Spectrum` into `Chart` with `Caption` and the result
  // values of its component `Index`: with the option dialogs' choices as they stand and the
  // results of the record shown (nothing without one), captioned as CaptionWithValues says; or
  // as the run that draws took and resolved them into `view`, with the results the run computed.
  // The drawing records nothing.
  void ShowData(const MeasureSingle& Trace, const TSingleDynArray& Spectrum, TRChart& Chart,
                bool AsSpectrum, const std::string& Caption, Component Index);
  void ShowData(const MeasureSingle& Trace, const TSingleDynArray& Spectrum, TRChart& Chart,
                bool AsSpectrum, const std::string& Caption, Component Index,
                const RunChoices& choices, const ChartScales& view, const RunResults& results,
                bool captionValues);
  // The results of the record shown, for `choices`: what its run computed, with the values that
  // these choices ask for and the run did not compute (a report option ticked after the load)
  // computed now for the same record. Null while no record is shown.
  const RunResults* CompletedShownResults(const RunChoices& choices);
  // The results of the record the current measurement holds, as a run computes them after its
  // processing (with the band maxima it computed), for the record the charts show from now on.
  void ComputeShownResults(const RunChoices& choices = CurrentRunChoices(),
                           std::optional<BandMaximaValues> bandMaxima = std::nullopt);
  // Makes `results` those of the record shown.
  void TakeShownResults(RunResults results) { shownResults_ = std::move(results); }
  // The results of the record shown as its run left them; empty while none is shown.
  const RunResults& ShownResults() const;
  // The values the choices as they stand ask for, computed for the record shown.
  void ComputeMissingResults();
  // The choices the drawing of time series or spectra reads, resolved once before it draws.
  ChartScales ResolveChartScales(const DisplayChoices& display, bool timeSeries, bool spectra);
  // Empties the nine charts and gives each its plain caption; their scales stay.
  void ClearAllCharts();
  void ClearChart(const ChartDescription& description);
  // The chart at `slot` of the chart list.
  TRChart* Chart(ChartSlot slot) const;
  // Gives every chart the shared caption and axis fonts.
  void ApplyChartFonts();
  // The run's drawing step: ShowData for every visible chart with its trace and caption.
  void DrawVisibleCharts(const RunChoices& choices, const RunResults& results);
  // In test-signal mode the run calls this in place of the load and ends when it returns false.
  std::function<bool()> TestSignalGenerator;

  // What the report and tool windows ask of the main window through their AnalysisHost; they touch
  // none of its controls.
  // The names ListBox1 lists, in its order.
  std::vector<std::string> ListedFiles() const;
  // Chooses the listed file at `index` and runs the pipeline on it, as a new file; returns
  // whether the charts show it. ShowOnlyListedFile also makes it the only selected file.
  bool ShowListedFile(QObject* Sender, int index);
  bool ShowOnlyListedFile(QObject* Sender, int index);
  bool FileChosen() const;
  // Back to choosing one file at a time.
  void LeaveMultiSelect();
  // Wave data chosen in FileType, as every generated record is.
  void ChooseWaveData();
  // The first line of the cursor read-out, which holds the cursor time; empty when there is none.
  std::string CursorTimeReadout() const;
  // The channel group whose traces X, Y and Z hold: 1 for the first, kFirstChannelGroup and up
  // while the button of a later group is down.
  int ShownChannelGroup() const;
  bool SecondChannelsDown() const;
  void SetSecondChannelsDown(bool down);
  // The tool modes as their buttons stand; leaving one releases its button and ends the mode as
  // its click would. A Sender that is the tool's own window has closed already.
  bool TransferFunctionModeOn() const;
  void LeaveTransferFunctionMode(QObject* Sender);
  bool EigenFrequencyAnalysisOn() const;
  void LeaveEigenFrequencyAnalysis(QObject* Sender);
  void LeaveTestSignalMode(QObject* Sender);
  void ReleaseHodogramButton();
  // The report button follows the report window.
  void SetReportButtonDown(bool down);
  // The automatic report's button is down. It is released while the report window opens for one
  // of its pages, so a page composed then counts as a single page.
  bool AutoReportButtonDown() const;
  // Composes the report again with the options as they stand, as a press of the report button.
  void ComposeReport();
  // The name of the record the charts show: the list item chosen when it was loaded; empty when
  // the last load failed or no file was loaded.
  const std::string& LoadedRecordName() const { return loadedRecord_.name; }
  const std::vector<std::string>& JoinedRecordNames() const { return loadedRecord_.joined; }

  // Left side: folder, data kind and format, file list.
  TFolderTree* FolderTree1;
  TSplitter* Splitter1;
  TPanel* Panel1;
  TPanel* Panel3;
  TPanel* Panel8;
  TRadioGroup* FileType;
  TRadioGroup* DataFormat;
  TPanel* Panel5;
  TSpeedButton* PreviousButton;
  TSpeedButton* NextButton;
  TSpeedButton* LoadButton;
  TSpeedButton* SaveDataAsTextFile;
  TSpeedButton* SaveFrequencyAsTextFile;
  TCheckBox* MultiSelectData;
  TCheckBox* FilesOverView;
  TCheckBox* SEG2SingleChannel;
  TRadioGroup* OriginalVelocityGroupBox;
  TPanel* Seg2Panel;
  TRadioGroup* SEG2Sorting;
  TCheckBox* Seg2IgnoreBlockSize;
  TCheckBox* Seg2IgnoreStringLength;
  TCheckBox* Seg2ControlFormat;
  TCheckBox* Seg2IgnoreStringTerminator;
  TPanel* FreeFormatPanel;
  TLabeledEdit* SampleNumberEdit;
  TLabeledEdit* TimeIncrementEdit;
  TLabeledEdit* FileHeaderEdit;
  TLabeledEdit* TraceHeaderEdit;
  TLabel* TimeRangeLabel;
  TRadioGroup* FreeBitGroup;
  TListBox* ListBox1;
  TSplitter* Splitter2;

  // Top strip: component, view, tool and report buttons, cursor read-out.
  TPanel* Panel4;
  TSpeedButton* XComponent;
  TSpeedButton* YComponent;
  TSpeedButton* ZComponent;
  TSpeedButton* VectorSum;
  TSpeedButton* AuxComponent;
  TSpeedButton* TimeSeries;
  TSpeedButton* FFT;
  TSpeedButton* SecondChannels;
  TSpeedButton* ThirdChannels;
  TSpeedButton* FourthChannels;
  TSpeedButton* FifthChannels;
  TSpeedButton* SixthChannels;
  TSpeedButton* SeventhChannels;
  TSpeedButton* EighthChannels;
  TSpeedButton* DataSpeedOption;
  TSpeedButton* Hodogram;
  TSpeedButton* Transferfunction;
  TSpeedButton* TestSignal;
  TSpeedButton* EigenFrequencyAnalysis;
  TSpeedButton* Report;
  TSpeedButton* ReportOptions;
  TSpeedButton* AutoReport;
  TRadioGroup* ReportGroupBox;
  TButton* AboutButton;
  TButton* ExitButton;
  TMemo* ValueMemo;

  // Working area: header panel, charts, file overview and the chart context box.
  TPanel* WorkingPanel;
  TPanel* InfoPanel;
  TLabel* ProcessingLabel;
  TSpeedButton* SaveHeaderValues;
  TLabeledEdit* DateLabel;
  TLabeledEdit* TimeLabel;
  TLabeledEdit* LocationLabel;
  TLabeledEdit* ClientLabel;
  TLabeledEdit* ObserverLabel;
  TLabeledEdit* CompanyLabel;
  TLabeledEdit* DeviceLabel;
  TLabeledEdit* DeviceSerialNoLabel;
  TLabeledEdit* Note1Label;
  TLabeledEdit* Note2Label;
  TLabeledEdit* Note3Label;
  TLabeledEdit* Note4Label;
  TLabeledEdit* Note5Label;
  TCheckBox* KeepEnteredHeaderValues;
  TRChart* XComponentChart;
  TRChart* YComponentChart;
  TRChart* ZComponentChart;
  TRChart* VectorSumChart;
  TRChart* AuxComponentChart;
  TRChart* XFFTChart;
  TRChart* YFFTChart;
  TRChart* ZFFTChart;
  TRChart* AuxFFTChart;
  TPanel* FilesOverviewPanel;
  TReportListView* FilesOverviewList;
  TSpeedButton* CopyFilesOverviewToClipboard;
  TRadioGroup* FileOverviewCheck;
  TRadioGroup* FileOverviewCheck1;
  TCheckBox* FileOverviewMaxTimes;
  TGroupBox* WorkingGroupBox;
  TButton* CopyToClipboard;
  TButton* WorkingGroupBoxClose;
  TRadioGroup* ZoomRadioGroup;

  TSaveTextFileDialog SaveTextFileDialog1;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Creates every control with its design caption, items, hints, default and position.
  void CreateControls();
  void CreateOptionColumn();
  void CreateToolStrip();
  void CreateHeaderPanel();
  // Places the header fields for the header panel's width; the panel grows by the lines it needs.
  void LayOutHeaderPanel();
  void CreateCharts();
  void CreateFilesOverview();
  void CreateWorkingGroupBox();
  TRChart* CreateChart(const std::string& caption, const std::string& axisCaption);
  void BindHandlers();
  void BindBrowsingHandlers();
  void BindChartButtonHandlers();
  void BindToolButtonHandlers();
  void BindExportHandlers();
  // The export's save dialog, started in the project folder; false when cancelled.
  bool ExecuteExportDialog();
  void BindChartMouseHandlers();
  void BindFileOverviewHandlers();
  // " c2" to " c6" while the second to sixth channel group is shown, else empty.
  std::string ChannelGroupSuffix() const;
  void ShowTimeSeriesCursor(double X, double Y);
  void FollowCursorInHodogram(double time);
  // No file of ListBox1 chosen or selected.
  void ClearFileSelection();
  // The data file chosen in ListBox1 with its folder; empty when no entry is chosen.
  std::string SelectedDataFile() const;

  // The pipeline's steps (pipeline.cpp, processing.cpp, chart_drawing.cpp).
  // What the result values of a trace are computed with under `choices`.
  TraceResultsOptions ChosenResultsOptions(const RunChoices& choices) const;
  // Reads the chosen file or files; false when the run ends there. `listedFolder`, a listing of
  // the project folder, spares the reads of many files a failed look for each side file.
  bool ReadChosenData(QObject* Sender, bool NewFile, const DisplayChoices& display,
                      const FolderNames* listedFolder = nullptr);
  bool JoinSelectedFiles(QObject* Sender, const DisplayChoices& display);
  // After a load that failed: an empty record, no result values, empty charts.
  void ShowNoMeasurement(QObject* Sender, const DisplayChoices& display);
  void ApplyPeakCalibration(const DisplayChoices& display);
  // The data range, the processing chosen in the display dialog and the results, in their order;
  // with `dinBands` also the band maxima of wave data, which it returns.
  std::optional<BandMaximaValues> ProcessMeasurement(QObject* Sender, const DisplayChoices& display,
                                                     bool dinBands = false);
  // The KB and RMS values the display dialog asks for, unless computed with these options; KB
  // from the run's `transforms` of the components when it made them.
  void ComputeRunningValues(const DisplayChoices& display,
                            const ComponentTransforms* transforms = nullptr);
  // The KB and RMS maxima the steps left, into `results` where `display` asks for them.
  void TakeRunningValues(const DisplayChoices& display, RunResults& results) const;
  // The scale maxima and the display dialog's fields that show them.
  void RefreshScaleMaxima(const DisplayChoices& display);
  void ShowRunHeaderValues(QObject* Sender, const DisplayChoices& display);
  // The header edits and the summary of the processing `display` asks for.
  void ShowHeaderValues(const DisplayChoices& display);

  // Whether the record loaded is the one ListBox1 chooses now: the same folder, and the same
  // selection when several files are joined.
  bool LoadedRecordIsChosen() const;
  std::vector<std::string> SelectedListItems() const;

  class KeptShownRecord;

  void ScheduleAutoReportScan();
  // Reads, shows and prints the report page of the watched folder's file `name`.
  void ReportNewFile(const std::string& name);
  void RecoverFromFailedFile();

  // The record the last run loaded, under its list name; empty after a failed load, after any
  // other load into the measurement and while the test signal is shown. The header fields, their
  // side file and the exports belong to it, even after the list's selection or folder moved on.
  struct LoadedRecord {
    std::string name;
    std::vector<std::string> joined;  // the selected names of a multi-file load
    std::string path;                 // the file of a single-file load; empty for a join
    std::string folder;               // the folder the list was filled from
  };
  LoadedRecord loadedRecord_;
  // The folder FillFileList last listed; empty until the list is first filled.
  std::string listFolder_;
  // The results of the record the charts show; none after a load that has not been shown yet.
  std::optional<RunResults> shownResults_;
  // The options the running values of the record were computed with; none while not computed.
  std::optional<KBOptions> kbComputedWith_;
  std::optional<RMSTimeRange> rmsComputedWith_;
  // The running automatic report, empty while none runs; a shared pointer lets the run stay an
  // incomplete type here.
  std::shared_ptr<AutoReportRun> autoReportRun_;
  // The newest cursor time of the mouse moves that wait for one re-plot of the hodogram.
  double pendingCursorTime_ = 0.0;
  bool hodogramReplotQueued_ = false;
};

extern TVibration_Monitoring_Form* Vibration_Monitoring_Form;

}  // namespace tembrix
