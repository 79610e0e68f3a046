#include "vcl/window_on_demand.h"

#include <utility>

namespace tembrix {
namespace {
std::function<void(TForm&)> windowMadeHandler;
}  // namespace

void SetWindowMadeHandler(std::function<void(TForm&)> handler) {
  windowMadeHandler = std::move(handler);
}

void RunWindowMadeHandler(TForm& window) {
  if (windowMadeHandler) windowMadeHandler(window);
}

}  // namespace tembrix
