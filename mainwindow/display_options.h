// How the run reads the display dialog's choices: radio groups by their item, number edits as the
// 32-bit values the steps compute with.
#pragma once

#include "mainwindow/vibration_display_filtering_form.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"

namespace tembrix {

class Tvibration_reportoptions_form;

// The chosen item; a group left without one (a settings file can do that) counts as its first.
int ChosenItem(const TRadioGroup& group);
// The edit's number; a text that is no number raises EConvertError.
float EditSingle(const TLabeledEdit& edit);
FrequencySpectrumArt ChosenSpectrumArt(const TVibration_Display_Filtering_Form& dialog);
KBOptions ChosenKBOptions(const TVibration_Display_Filtering_Form& dialog);
RMSTimeRange ChosenRMSTimeRange(const TVibration_Display_Filtering_Form& dialog);
// The derived displacement and acceleration as the report options ask for them; a corner edit
// that holds text that is no number raises EConvertError, an empty one means no corner.
PeakWaveOptions ChosenPeakWaveOptions(const TVibration_Display_Filtering_Form& dialog,
                                      const Tvibration_reportoptions_form& report);

}  // namespace tembrix
