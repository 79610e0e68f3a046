#include "analysis/vibration_eigenfrequencyanalysis_form.h"

namespace tembrix {

Tvibration_EigenFrequencyAnalysis_form* vibration_EigenFrequencyAnalysis_form = nullptr;

Tvibration_EigenFrequencyAnalysis_form::Tvibration_EigenFrequencyAnalysis_form() {
  SetCaption("Eigen Frequency Analysis");
  SetClientWidth(640);
  SetClientHeight(480);
}

}  // namespace tembrix
