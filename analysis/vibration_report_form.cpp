#include "analysis/vibration_report_form.h"

namespace tembrix {

Tvibration_report_form* vibration_report_form = nullptr;

Tvibration_report_form::Tvibration_report_form() {
  SetCaption("Event/FFT Report");
  SetClientWidth(779);
  SetClientHeight(518);
}

}  // namespace tembrix
