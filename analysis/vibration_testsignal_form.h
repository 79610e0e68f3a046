// The test-signal generator that replaces the load step of the pipeline.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class Tvibration_testsignal_form : public TForm {
 public:
  Tvibration_testsignal_form();
};

extern Tvibration_testsignal_form* vibration_testsignal_form;

}  // namespace tembrix
