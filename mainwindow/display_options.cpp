#include "mainwindow/display_options.h"

#include <algorithm>

#include "vcl/core/conversions.h"

namespace tembrix {

int ChosenItem(const TRadioGroup& group) { return std::max(group.ItemIndex(), 0); }

float EditSingle(const TLabeledEdit& edit) { return static_cast<float>(StrToFloat(edit.Text())); }

FrequencySpectrumArt ChosenSpectrumArt(const TVibration_Display_Filtering_Form& dialog) {
  return static_cast<FrequencySpectrumArt>(
      std::min(ChosenItem(*dialog.FrequencySpectrumArt),
               static_cast<int>(FrequencySpectrumArt::kThirdOctaveRMS)));
}

}  // namespace tembrix
