// The processing steps as a run applies them, with the display dialog's choices the run took at
// its start (and the recorded dimension from the main window); a number edit is converted by the
// step that needs it, so a text that is no number ends the run at that step.
#include <array>
#include <optional>
#include <string>

#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/display_options.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/component_transforms.h"
#include "processing/kb_rms.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

CalibrationFactors FactorsOf(const std::array<std::string, 3>& texts) {
  return CalibrationFactorsFromTexts(texts[0], texts[1], texts[2]);
}

// Wave data only, each step when the dialog asks for it.
void ApplyWaveProcessing(const DisplayChoices& display, int recordedDimension) {
  if (display.calibration) {
    ScaleByCalibrationFactors(DataKind::kWave, FactorsOf(display.calibrationFactors));
  }
  if (display.offsetCorrection) RemoveOffset();
  if (display.notch) ApplyNotchFilter(display.notchHarmonics);
  ConvertBetweenDimensions(recordedDimension, display.workingDimension, display.taperWidth);
  if (display.bandpass) {
    const float low = EditSingle(display.bandpassLow);
    const float high = EditSingle(display.bandpassHigh);
    ApplyBandpass(low, high, display.bandpassTaper);
  }
}

}  // namespace

bool TVibration_Monitoring_Form::PeakDataChosen() const {
  return FileType->ItemIndex() == kPeakDataItem;
}

DataKind TVibration_Monitoring_Form::ChosenDataKind() const {
  return PeakDataChosen() ? DataKind::kPeak : DataKind::kWave;
}

void TVibration_Monitoring_Form::ApplyPeakCalibration(const DisplayChoices& display) {
  ScaleByCalibrationFactors(DataKind::kPeak, FactorsOf(display.peakCalibrationFactors));
}

std::optional<BandMaximaValues> TVibration_Monitoring_Form::ProcessMeasurement(
    QObject* Sender, const DisplayChoices& display, bool dinBands) {
  const bool peakData = PeakDataChosen();
  // The range edits keep their last good value while the user types; the run reads them as they
  // stand, so a text that is no number ends it here instead of using an older range.
  if (display.partRange && !peakData) {
    DataRangeStart = StrToFloat(display.dataRangeMin);
    DataRangeEnd = StrToFloat(display.dataRangeMax);
  }
  ComputeDataRange(ChosenDataKind(), display.partRange);
  if (!peakData) ApplyWaveProcessing(display, ChosenItem(*OriginalVelocityGroupBox));

  // The file overview needs the spectra of every file, of peak data too, and nothing else.
  if (Sender == FilesOverView) {
    ComputeAllSpectra(display.spectrum);
    return std::nullopt;
  }
  kbComputedWith_.reset();
  rmsComputedWith_.reset();
  ComputeVectorSum();
  if (peakData) return std::nullopt;
  // The spectra, the KB weighting and the DIN bands transform the same processed samples: when
  // more than the spectra need them, the samples are transformed once for all, and the transforms
  // end with this run.
  std::optional<ComponentTransforms> transforms;
  if (display.kbValues || dinBands) transforms = ComponentTransforms::OfCurrentMeasurement();
  const ComponentTransforms* const shared = transforms ? &*transforms : nullptr;
  ComputeAllSpectra(display.spectrum, shared);
  ComputeRunningValues(display, shared);
  if (!dinBands) return std::nullopt;
  return ComputeRangeBandMaxima(FirstSelectedSample, NumberOfSelectedSamples, shared);
}

void TVibration_Monitoring_Form::ComputeRunningValues(const DisplayChoices& display,
                                                      const ComponentTransforms* transforms) {
  if (display.kbValues) {
    const KBOptions options = ChosenKBOptions(display);
    if (kbComputedWith_ != options) {
      ComputeCurrentKBValues(options, transforms);
      kbComputedWith_ = options;
    }
  }
  if (display.rmsValues && rmsComputedWith_ != display.rmsTimeRange) {
    ComputeRunningRMS(display.rmsTimeRange);
    rmsComputedWith_ = display.rmsTimeRange;
  }
}

void TVibration_Monitoring_Form::TakeRunningValues(const DisplayChoices& display,
                                                   RunResults& results) const {
  const bool waveData = !PeakDataChosen();
  results.kbfMaxima = waveData && display.kbValues ? KBFMaxima : FourResultValues{};
  results.rmsMaxima = waveData && display.rmsValues ? RMSMaxima : FourResultValues{};
}

void TVibration_Monitoring_Form::ComputeMissingResults() {
  CompletedShownResults(CurrentRunChoices());
}

const RunResults& TVibration_Monitoring_Form::ShownResults() const {
  static const RunResults kNoResults;
  return shownResults_ ? *shownResults_ : kNoResults;
}

void TVibration_Monitoring_Form::RefreshScaleMaxima(const DisplayChoices& display) {
  ComputeScaleMaxima(display.spectrum.art, ShownResults());
  Vibration_Display_Filtering_Form->RefreshScaleLimits();
}

}  // namespace tembrix
