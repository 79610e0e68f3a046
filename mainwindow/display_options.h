// How the run reads the display dialog's choices: radio groups by their item, number edits as the
// 32-bit values the steps compute with.
#pragma once

#include "mainwindow/vibration_display_filtering_form.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"

namespace tembrix {

// The chosen item; a group left without one (a settings file can do that) counts as its first.
int ChosenItem(const TRadioGroup& group);
// The edit's number; a text that is no number raises EConvertError.
float EditSingle(const TLabeledEdit& edit);
FrequencySpectrumArt ChosenSpectrumArt(const TVibration_Display_Filtering_Form& dialog);
KBOptions ChosenKBOptions(const TVibration_Display_Filtering_Form& dialog);
RMSTimeRange ChosenRMSTimeRange(const TVibration_Display_Filtering_Form& dialog);

}  // namespace tembrix
