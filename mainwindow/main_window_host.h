// The main window's side of the analysis windows' AnalysisHost.
#pragma once

#include <memory>

#include "analysis/analysis_host.h"

namespace tembrix {

class TVibration_Monitoring_Form;
class TVibration_Display_Filtering_Form;

// Answers every call from `main` or `display`, which must outlive it.
std::unique_ptr<AnalysisHost> NewMainWindowHost(TVibration_Monitoring_Form& main,
                                                TVibration_Display_Filtering_Form& display);

}  // namespace tembrix
