// The processing steps as a run applies them: each reads its options from the display dialog (and
// the recorded dimension from the main window) at the moment it runs, so a text that is no
// number ends the run at the step that needs it.
#include <algorithm>

#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/display_options.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/kb_rms.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

// Wave data only, each step when the dialog asks for it.
void ApplyWaveProcessing(const TVibration_Display_Filtering_Form& dialog, int recordedDimension) {
  if (dialog.ApplyCalibrationFactor->Checked()) {
    ScaleByCalibrationFactors(DataKind::kWave,
                              CalibrationFactorsFromTexts(dialog.XCalibrationFactor->Text(),
                                                          dialog.YCalibrationFactor->Text(),
                                                          dialog.ZCalibrationFactor->Text()));
  }
  if (dialog.YOffsetCorrection->Checked()) RemoveOffset();
  if (dialog.Notchfilter_50Hz->Checked()) {
    ApplyNotchFilter(dialog.Notchfilter_50Hz_harmonics->Checked());
  }
  ConvertBetweenDimensions(recordedDimension, ChosenItem(*dialog.VelocityGroupBox),
                           dialog.TaperEdit->Value());
  if (dialog.Bandpass->Checked()) {
    const float low = EditSingle(*dialog.BandpassLow);
    const float high = EditSingle(*dialog.BandpassHigh);
    ApplyBandpass(low, high,
                  ChosenItem(*dialog.BandpassTaper) == 1 ? BandpassTaper::kButterworth
                                                         : BandpassTaper::kCosine);
  }
}

}  // namespace

bool TVibration_Monitoring_Form::PeakDataChosen() const {
  return FileType->ItemIndex() == kPeakDataItem;
}

DataKind TVibration_Monitoring_Form::ChosenDataKind() const {
  return PeakDataChosen() ? DataKind::kPeak : DataKind::kWave;
}

void TVibration_Monitoring_Form::ApplyPeakCalibration() {
  const TVibration_Display_Filtering_Form& dialog = *Vibration_Display_Filtering_Form;
  ScaleByCalibrationFactors(DataKind::kPeak,
                            CalibrationFactorsFromTexts(dialog.PeakXCalibrationFactor->Text(),
                                                        dialog.PeakYCalibrationFactor->Text(),
                                                        dialog.PeakZCalibrationFactor->Text()));
}

void TVibration_Monitoring_Form::ProcessMeasurement(QObject* Sender) {
  const TVibration_Display_Filtering_Form& dialog = *Vibration_Display_Filtering_Form;
  const bool peakData = PeakDataChosen();
  const bool partRange = dialog.PartRangeChosen();
  // The range edits keep their last good value while the user types; the run reads them as they
  // stand, so a text that is no number ends it here instead of using an older range.
  if (partRange && !peakData) {
    DataRangeStart = StrToFloat(dialog.DataRangeMin->Text());
    DataRangeEnd = StrToFloat(dialog.DataRangeMax->Text());
  }
  ComputeDataRange(ChosenDataKind(), partRange);
  if (!peakData) ApplyWaveProcessing(dialog, ChosenItem(*OriginalVelocityGroupBox));

  SpectrumOptions spectra;
  spectra.cosineTaper = dialog.CosineTaperChosen();
  spectra.art = ChosenSpectrumArt(dialog);
  // The file overview needs the spectra of every file, of peak data too, and nothing else.
  if (Sender == FilesOverView) {
    ComputeAllSpectra(spectra);
    return;
  }
  ComputeVectorSum();
  if (peakData) return;
  ComputeAllSpectra(spectra);
  if (dialog.KBValues->Checked()) ComputeKBValues(ChosenKBOptions(dialog));
  if (dialog.RMSValues->Checked()) ComputeRunningRMS(ChosenRMSTimeRange(dialog));
}

void TVibration_Monitoring_Form::RefreshScaleMaxima() {
  TVibration_Display_Filtering_Form& dialog = *Vibration_Display_Filtering_Form;
  ComputeScaleMaxima(ChosenSpectrumArt(dialog));
  dialog.DisplayScaleClick(this);
  dialog.SpectrumDisplayScaleClick(this);
}

}  // namespace tembrix
