// The transfer-function tool: averaged ground and structure spectra of chosen files.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class Tvibration_transferfunction_form : public TForm {
 public:
  Tvibration_transferfunction_form();
};

extern Tvibration_transferfunction_form* vibration_transferfunction_form;

}  // namespace tembrix
