#include "mainwindow/display_options.h"

#include <algorithm>
#include <optional>
#include <string>

#include "analysis/vibration_reportoptions_form.h"
#include "vcl/core/conversions.h"

namespace tembrix {

int ChosenItem(const TRadioGroup& group) { return std::max(group.ItemIndex(), 0); }

float EditSingle(const TLabeledEdit& edit) { return static_cast<float>(StrToFloat(edit.Text())); }

FrequencySpectrumArt ChosenSpectrumArt(const TVibration_Display_Filtering_Form& dialog) {
  return static_cast<FrequencySpectrumArt>(
      std::min(ChosenItem(*dialog.FrequencySpectrumArt),
               static_cast<int>(FrequencySpectrumArt::kThirdOctaveRMS)));
}

// Both corner edits are read, so a corner that is no number ends the run even with its filter
// off.
KBOptions ChosenKBOptions(const TVibration_Display_Filtering_Form& dialog) {
  KBOptions options;
  options.highPassFrequency = EditSingle(*dialog.KBHighPass);
  options.highCutFrequency = EditSingle(*dialog.KBHighCut);
  options.highPass = dialog.KBHighPassCheck->Checked();
  options.highCut = dialog.KBHighCutCheck->Checked();
  options.timeRange =
      ChosenItem(*dialog.KBTimeRange) == 1 ? KBTimeRange::kWindow125ms : KBTimeRange::kTotalTime;
  return options;
}

RMSTimeRange ChosenRMSTimeRange(const TVibration_Display_Filtering_Form& dialog) {
  return static_cast<RMSTimeRange>(
      std::min(ChosenItem(*dialog.RMSTimeRange), static_cast<int>(RMSTimeRange::k5s)));
}

namespace {

std::optional<float> CornerFrequency(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return static_cast<float>(StrToFloat(text));
}

}  // namespace

PeakWaveOptions ChosenPeakWaveOptions(const TVibration_Display_Filtering_Form& dialog,
                                      const Tvibration_reportoptions_form& report) {
  PeakWaveOptions options;
  options.velocityData = dialog.VelocityChosen();
  options.showDisplacement = report.ReportShowIntegration->Checked();
  options.showAcceleration = report.ReportShowDifferentiation->Checked();
  options.displacementLowCorner = CornerFrequency(report.ReportShowIntegrationLowCorner->Text());
  options.accelerationHighCorner =
      CornerFrequency(report.ReportShowDifferentiationHighCorner->Text());
  options.taperWidth = dialog.TaperEdit->Value();
  return options;
}

}  // namespace tembrix
