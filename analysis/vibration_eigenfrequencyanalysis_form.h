// The eigenfrequency analysis: predicted responses of a structure for a range of eigenfrequencies.
#pragma once

#include "vcl/form.h"

namespace tembrix {

class Tvibration_EigenFrequencyAnalysis_form : public TForm {
 public:
  Tvibration_EigenFrequencyAnalysis_form();
};

extern Tvibration_EigenFrequencyAnalysis_form* vibration_EigenFrequencyAnalysis_form;

}  // namespace tembrix
