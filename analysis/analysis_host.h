// What the analysis windows (report, hodogram, transfer function, eigenfrequency analysis, test
// signal) need of the main window and its display dialog: the listed files, the shown record, the
// tool modes and the choices they read. They reach those windows through this alone, so the main
// window's folder builds on theirs and never the other way round; the program hands them the main
// window's implementation when it creates the windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "processing/chart_list.h"
#include "processing/kb_rms.h"
#include "processing/run_results.h"

class QObject;

namespace tembrix {

class TFont;
class TRChart;

// The display dialog's choices that the report page states and the tools follow, as its controls
// hold them now.
struct ToolDisplayChoices {
  bool kbValues = false;
  bool rmsValues = false;
  RMSTimeRange rmsTimeRange = RMSTimeRange::kTotal;
  bool velocityDimension = false;  // the traces are worked on as velocities
  bool partRange = false;          // the time axis shows a part of the record
  bool cosineTaper = false;        // the spectra taper the time series
};

// The fonts chosen for the report: its compliance chart, its page text, its charts' captions and
// axes.
struct ReportFonts {
  const TFont& compliance;
  const TFont& header;
  const TFont& caption;
  const TFont& axis;
};

// The record the main window shows, set aside while a tool loads other files into the
// measurement. Unless dropped, its end puts the record back with all the main window shows of it
// (its name, its results, the buttons that follow it): a tool run that ends without its result
// changes nothing.
class KeptRecord {
 public:
  virtual ~KeptRecord() = default;
  // The tool's result takes the record's place: nothing is put back.
  virtual void Drop() = 0;
};

class AnalysisHost {
 public:
  virtual ~AnalysisHost() = default;

  // The file list and the record it chose.
  virtual std::string ProjectFolder() const = 0;
  // The names the list shows, in its order.
  virtual std::vector<std::string> ListedFiles() const = 0;
  virtual bool FileChosen() const = 0;
  // The chosen list item; empty when none is chosen.
  virtual std::string SelectedListItem() const = 0;
  // The chosen data format's caption, which the tools' file dialogs filter by.
  virtual std::string SelectedFormatCaption() const = 0;
  // The list name of the record the charts show; empty after a failed load or before any.
  virtual const std::string& LoadedRecordName() const = 0;
  // The list names of the files the loaded record was joined from, in the order they were read;
  // empty for a record of one file.
  virtual const std::vector<std::string>& JoinedRecordNames() const = 0;
  virtual bool PeakDataChosen() const = 0;
  virtual void ChooseWaveData() = 0;
  virtual void LeaveMultiSelect() = 0;
  // 1, or kFirstChannelGroup and up while a later channel group's button is down.
  virtual int ShownChannelGroup() const = 0;
  virtual bool SecondChannelsDown() const = 0;
  virtual void SetSecondChannelsDown(bool down) = 0;

  // Loading and the pipeline's runs.
  virtual bool LoadMeasurementFile(const std::string& FileName, bool ShowErrors) = 0;
  virtual std::unique_ptr<KeptRecord> KeepShownRecord() = 0;
  virtual bool ReadAndShowAllData(QObject* Sender, bool NewFile) = 0;
  // Runs the pipeline on the listed file at `index` as a new file; whether the charts show it.
  virtual bool ShowListedFile(QObject* Sender, int index) = 0;
  // The same, with that file as the only one selected.
  virtual bool ShowOnlyListedFile(QObject* Sender, int index) = 0;
  // The values the options as they stand ask for and the run did not compute, computed now for
  // the record shown.
  virtual void ComputeMissingResults() = 0;
  // The results of the record shown: the one source of every value a page, a chart caption or a
  // tool shows of it; empty while no record is shown.
  virtual const RunResults& ShownResults() const = 0;

  // The main window's chart drawing, which the report's charts share.
  virtual void ShowData(const MeasureSingle& Trace, const TSingleDynArray& Spectrum, TRChart& Chart,
                        bool AsSpectrum, const std::string& Caption, Component Index) = 0;
  virtual void DrawTransferFunctionSpectra() = 0;
  // The cursor read-out's first line, which holds the cursor time.
  virtual std::string CursorTimeReadout() const = 0;

  // The tool modes and the buttons that follow the tool windows. A Sender that is the tool's own
  // window has closed already.
  virtual void EndToolModes(QObject* Sender) = 0;
  virtual bool TransferFunctionModeOn() const = 0;
  virtual void LeaveTransferFunctionMode(QObject* Sender) = 0;
  virtual bool EigenFrequencyAnalysisOn() const = 0;
  virtual void LeaveEigenFrequencyAnalysis(QObject* Sender) = 0;
  virtual void LeaveTestSignalMode(QObject* Sender) = 0;
  virtual void ReleaseHodogramButton() = 0;
  virtual void SetReportButtonDown(bool down) = 0;
  virtual bool AutoReportButtonDown() const = 0;
  virtual void ComposeReport() = 0;

  // The display dialog.
  virtual ToolDisplayChoices DisplayOptions() const = 0;
  // The KB filter as the dialog sets it; EConvertError when a corner edit holds no number.
  virtual KBOptions KBFilterOptions() const = 0;
  // The time axis shows the whole record.
  virtual void ChooseFullRange() = 0;
  virtual ReportFonts ChosenReportFonts() const = 0;
};

// The main window as the analysis windows reach it, from the windows' creation to their end.
AnalysisHost& MainWindow();
// Replaces the host; null when the windows end.
void SetMainWindow(std::unique_ptr<AnalysisHost> host);

}  // namespace tembrix
