// The hodogram window: particle motion with the polarisation analysis.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class TVibration_Hodogram_form : public TForm {
 public:
  TVibration_Hodogram_form();
};

extern TVibration_Hodogram_form* Vibration_Hodogram_form;

}  // namespace tembrix
