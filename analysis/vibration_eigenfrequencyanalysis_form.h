// The eigenfrequency analysis: how a structure with one eigenfrequency f0 would respond to the
// measured ground motion, for a sweep of f0, with the strongest response of each component kept,
// written as a predicted record and summarised in result files.
#pragma once

#include <array>
#include <string>

#include "processing/eigen_response.h"
#include "processing/eigen_result_files.h"
#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/labeled_edit.h"
#include "vcl/list_box.h"
#include "vcl/progress_bar.h"
#include "vcl/radio_group.h"
#include "vcl/rchart.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

class Tvibration_EigenFrequencyAnalysis_form : public TForm {
 public:
  Tvibration_EigenFrequencyAnalysis_form();

  void LoadTransferFunctionClick(QObject* Sender);
  // Reads OpenDialog1's file into the table, plots its Z column and reads the frequency edits.
  void LoadEigenFrequencyTransferFunction();
  void StartEigenFrequencyAnalysisClick(QObject* Sender);
  void StartEigenFrequencyBatchAnalysisClick(QObject* Sender);
  // The analysis of the current measurement as file `fileNumber` of `fileCount` of the run.
  void DoStartEigenFrequencyAnalysis(QObject* Sender, int fileNumber, int fileCount);
  void FormClose(QObject* Sender);

  TButton* LoadTransferFunction;
  TLabel* TransferFunctionName;
  TRChart* NormalizedTransferFunction;
  TGroupBox* FrequencyRange;
  TLabeledEdit* MinFrequency;
  TLabeledEdit* MaxFrequency;
  TLabeledEdit* DeltaFrequency;
  TButton* StartEigenFrequencyAnalysis;
  TButton* StartEigenFrequencyBatchAnalysis;
  TListBox* EigenFrequenciesAnalysisListBox;
  TRadioGroup* InfoFileType;
  TRadioGroup* SeparatorGroup;
  TRadioGroup* DecimalSeparatorGroup;
  TCheckBox* OutputAllFrequencies;
  TProgBar* ProgBar1;
  TOpenDialog OpenDialog1;

 private:
  void CreateControls();
  // The three edits into the shared sweep bounds.
  void ReadFrequencyEdits();
  // Why no analysis can run now (no table, no files); empty when one can.
  std::string Refusal() const;
  bool CsvChosen() const;
  bool AllFrequenciesChosen() const;
  // The separators of the CSV files, as the two groups say now.
  CsvSeparators ChosenSeparators();
  void PlotTransferFunction();
  // The all-frequencies row of the step just taken: the KB values of its responses.
  void WriteEigenFrequencyAllLine(const EigenResponse& response, double f0);
  // The file's block or row of the info file, created by the run's first file.
  void WriteInfo(bool firstOfRun);
  // Ends a run: the result files closed, the progress bar hidden.
  void EndRun();

  // The result files of the run in progress; open from its first analysed file to its end.
  EigenResultFiles files_;
  bool runBegun_ = false;  // the run has analysed a file (so the files are created)
  EigenFileResult result_;
  std::string transferFunctionFileName_;
};

extern WindowOnDemand<Tvibration_EigenFrequencyAnalysis_form> vibration_EigenFrequencyAnalysis_form;

}  // namespace tembrix
