#include "analysis/vibration_testsignal_form.h"

namespace tembrix {

Tvibration_testsignal_form* vibration_testsignal_form = nullptr;

Tvibration_testsignal_form::Tvibration_testsignal_form() {
  SetCaption("test signal");
  SetClientWidth(348);
  SetClientHeight(273);
}

}  // namespace tembrix
