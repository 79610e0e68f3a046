#include "analysis/vibration_hodogram_form.h"

namespace tembrix {

TVibration_Hodogram_form* Vibration_Hodogram_form = nullptr;

TVibration_Hodogram_form::TVibration_Hodogram_form() {
  SetCaption("Vibration_Hodogram_form");
  SetClientWidth(524);
  SetClientHeight(387);
}

}  // namespace tembrix
