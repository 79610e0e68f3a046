// The input parameters dialog. It is created with the other windows, but nothing opens it.
#pragma once

#include "vcl/form.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

class Tvibration_inputparameters_form : public TForm {
 public:
  Tvibration_inputparameters_form();
};

extern WindowOnDemand<Tvibration_inputparameters_form> vibration_inputparameters_form;

}  // namespace tembrix
