// The transfer-function tool: the averaged amplitude spectra of chosen ground files and structure
// files, limited to a band, and their quotient, shown in the main window's spectrum charts and
// written as a table into the project folder.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "processing/transfer_function.h"
#include "vcl/button.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/labeled_edit.h"
#include "vcl/list_box.h"
#include "vcl/radio_group.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

struct TransferFunctionSide;

class Tvibration_transferfunction_form : public TForm {
 public:
  Tvibration_transferfunction_form();

  void StartButtonClick(QObject* Sender);
  void resetClick(QObject* Sender);
  void FormClose(QObject* Sender);
  // The files of the ground's and the structure's side of the transfer function shown, as the
  // tool listed them for its run, each list with its heading as item 0; empty before a run shows
  // one. A later run that is refused lists its own files but shows nothing of them.
  const std::vector<std::string>& GroundFileList() const { return shownGroundFiles_; }
  const std::vector<std::string>& StructureFileList() const { return shownStructureFiles_; }

  TRadioGroup* Component_file1;
  TRadioGroup* Component_file2;
  TLabeledEdit* MinFrequency;
  TLabeledEdit* MaxFrequency;
  TLabeledEdit* NoisePercentage;
  TListBox* GroundSpectraFileNames;
  TListBox* StructureSpectraFileNames;
  TButton* StartButton;
  TButton* reset;
  // They keep their last choice of files, so a later start can compute again without asking.
  TOpenDialog OpenDialog1;
  TOpenDialog OpenDialog2;

 private:
  void CreateControls();
  void PrepareDialogs();
  // The previous run's files are used again while both lists and both choices hold files.
  bool ReuseFiles() const;
  // Loads each file of the side, adds its band-limited spectrum to `average` and lists its name;
  // false when the run has ended (a message has been shown).
  bool AverageFiles(const TransferFunctionSide& side, SpectrumAverage& average);
  // The run's results: the three spectra into the measurement, the table, the charts.
  void ShowTransferFunction(const SpectrumAverage& ground, const SpectrumAverage& structure,
                            double noisePercent, const std::string& tableName);
  // Ends the transfer-function mode after a refusal.
  void EndMode();

  // The band in Hz as read at the start, and in bins of the last file read.
  std::array<double, 2> bandFrequencies_{};
  SpectrumBand band_;
  // The first file of the run and its sample interval, which every later file must share: bins
  // of different spacing are no quotient of one frequency.
  std::string firstFile_;
  std::vector<std::string> shownGroundFiles_;
  std::vector<std::string> shownStructureFiles_;
  float firstInterval_ = 0.0f;
};

extern WindowOnDemand<Tvibration_transferfunction_form> vibration_transferfunction_form;

}  // namespace tembrix
