// The report window: one page per measurement on screen and on the printer.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class Tvibration_report_form : public TForm {
 public:
  Tvibration_report_form();
};

extern Tvibration_report_form* vibration_report_form;

}  // namespace tembrix
