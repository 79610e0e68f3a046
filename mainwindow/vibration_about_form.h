// The about box with the system figures.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class TVibration_about_form : public TForm {
 public:
  TVibration_about_form();
};

extern TVibration_about_form* Vibration_about_form;

}  // namespace tembrix
