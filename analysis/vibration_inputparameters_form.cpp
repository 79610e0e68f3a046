/*
 * Sets the input parameters dialog's caption and a 320 by 240 client area; it builds no controls
 * and binds no handlers.
 */
#include "analysis/vibration_inputparameters_form.h"

namespace tembrix {

WindowOnDemand<Tvibration_inputparameters_form> vibration_inputparameters_form(
    "vibration_inputparameters_form");

Tvibration_inputparameters_form::Tvibration_inputparameters_form() {
  SetCaption("Input Parameters");
  SetClientWidth(320);
  SetClientHeight(240);
}

}  // namespace tembrix
