// The report options dialog with the named compliance curves.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class Tvibration_reportoptions_form : public TForm {
 public:
  Tvibration_reportoptions_form();
};

extern Tvibration_reportoptions_form* vibration_reportoptions_form;

}  // namespace tembrix
