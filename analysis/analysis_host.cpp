/*
 * Keeps the one host the analysis windows reach; MainWindow dereferences it, so set it first.
 */
#include "analysis/analysis_host.h"

#include <utility>

namespace tembrix {
namespace {
std::unique_ptr<AnalysisHost> host;
}  // namespace

AnalysisHost& MainWindow() { return *host; }

void SetMainWindow(std::unique_ptr<AnalysisHost> newHost) { host = std::move(newHost); }

}  // namespace tembrix
