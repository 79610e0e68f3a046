#include "analysis/vibration_reportoptions_form.h"

namespace tembrix {

Tvibration_reportoptions_form* vibration_reportoptions_form = nullptr;

Tvibration_reportoptions_form::Tvibration_reportoptions_form() {
  SetCaption("Report Options");
  SetClientWidth(554);
  SetClientHeight(490);
}

}  // namespace tembrix
