/*
 * Registry of windows on demand: each WindowOnDemand adds its address, name and maker when
 * constructed and removes its entries by address when destroyed. A lookup by name makes the window
 * through that maker.
 */
#include "vcl/window_on_demand.h"

#include <utility>
#include <vector>

namespace tembrix {
namespace {

std::function<void(TForm&)> windowMadeHandler;

struct NamedWindow {
  const void* owner;
  const char* name;
  std::function<TForm*()> make;
};

// Filled while the program's globals are made, so it must exist before the first of them.
std::vector<NamedWindow>& NamedWindows() {
  // A function-local static is built on its first call, so registrations from other globals'
  // constructors never meet an unconstructed vector.
  static std::vector<NamedWindow> windows;
  return windows;
}

}  // namespace

void SetWindowMadeHandler(std::function<void(TForm&)> handler) {
  windowMadeHandler = std::move(handler);
}

void RunWindowMadeHandler(TForm& window) {
  if (windowMadeHandler) windowMadeHandler(window);
}

TForm* MakeWindowOnDemand(const std::string& name) {
  for (const NamedWindow& window : NamedWindows()) {
    // On duplicate names the first registration wins.
    if (name == window.name) return window.make();
  }
  return nullptr;
}

namespace window_on_demand_detail {
void Register(const void* owner, const char* name, std::function<TForm*()> make) {
  NamedWindows().push_back({owner, name, std::move(make)});
}

void Unregister(const void* owner) {
  std::erase_if(NamedWindows(),
                [owner](const NamedWindow& window) { return window.owner == owner; });
}
}  // namespace window_on_demand_detail

}  // namespace tembrix
