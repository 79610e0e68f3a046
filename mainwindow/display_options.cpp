/*
 * Turns the copied dialog choices into the values the processing steps take: radio items as
 * indexes, number edits converted where a step needs them, and optional corners as empty
 * optionals. CurrentRunChoices takes the copy; the other functions read only that copy and never
 * the dialogs themselves.
 */
#include "mainwindow/display_options.h"

#include <algorithm>
#include <optional>

#include "analysis/vibration_reportoptions_form.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "vcl/core/conversions.h"
#include "vcl/radio_group.h"

namespace tembrix {

// An ItemIndex below zero, such as -1 for no item, is clamped to 0.
int ChosenItem(const TRadioGroup& group) { return std::max(group.ItemIndex(), 0); }

RunChoices CurrentRunChoices() {
  return {Vibration_Display_Filtering_Form->Choices(), vibration_reportoptions_form->Choices()};
}

float EditSingle(const std::string& text) { return static_cast<float>(StrToFloat(text)); }

AmplitudeLimits ResolveAmplitudeScale(const AmplitudeScale& scale) {
  AmplitudeLimits limits;
  limits.choice = scale.choice;
  // Any choice but "manual" passes through with min and max left at 0, so its edits are never
  // converted.
  if (scale.choice != kManualScaleItem) return limits;
  if (scale.min.empty() || scale.max.empty()) {
    limits.choice = kAutomaticMaxScaleItem;
    limits.fellBack = true;
    return limits;
  }
  limits.min = StrToFloat(scale.min);
  limits.max = StrToFloat(scale.max);
  return limits;
}

SpectrumRange ChosenSpectrumRange(const DisplayChoices& display) {
  // Without "part" the range stays default-built and the limit edits are not read.
  if (!display.partSpectrumRange) return {};
  const double lower = StrToFloat(display.spectrumMin);
  return {.part = true, .lowerHz = lower, .upperHz = StrToFloat(display.spectrumMax)};
}

KBOptions ChosenKBOptions(const DisplayChoices& display) {
  KBOptions options;
  options.highPassFrequency = EditSingle(display.kbHighPassFrequency);
  options.highCutFrequency = EditSingle(display.kbHighCutFrequency);
  options.highPass = display.kbHighPass;
  options.highCut = display.kbHighCut;
  options.timeRange = display.kbTimeRange;
  return options;
}

namespace {

std::optional<float> CornerFrequency(const std::string& text) {
  // An empty edit returns before conversion; only non-empty text reaches EditSingle.
  if (text.empty()) return std::nullopt;
  return EditSingle(text);
}

}  // namespace

PeakWaveOptions ChosenPeakWaveOptions(const DisplayChoices& display, const ReportChoices& report) {
  PeakWaveOptions options;
  // Any other dimension item counts as non-velocity data.
  options.velocityData = display.workingDimension == kVelocityItem;
  options.showDisplacement = report.showDisplacement;
  options.showAcceleration = report.showAcceleration;
  options.displacementLowCorner = CornerFrequency(report.displacementLowCorner);
  options.accelerationHighCorner = CornerFrequency(report.accelerationHighCorner);
  options.taperWidth = display.taperWidth;
  return options;
}

}  // namespace tembrix
