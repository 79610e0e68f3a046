#include "analysis/vibration_transferfunction_form.h"

namespace tembrix {

Tvibration_transferfunction_form* vibration_transferfunction_form = nullptr;

Tvibration_transferfunction_form::Tvibration_transferfunction_form() {
  SetCaption("calculate transfer function");
  SetClientWidth(420);
  SetClientHeight(320);
}

}  // namespace tembrix
