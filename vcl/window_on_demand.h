// A window that is made when the program first reaches it rather than at the start: most sessions
// open few of the tool windows, and each one made at the start delays the main window's first
// paint. It reads as the pointer it stands for: the first `->`, `*` or conversion makes it.
#pragma once

#include <functional>

#include "vcl/form.h"

namespace tembrix {

// Runs `handler` with each window made on demand from now on, once its controls are made;
// nullptr runs nothing.
void SetWindowMadeHandler(std::function<void(TForm&)> handler);
void RunWindowMadeHandler(TForm& window);

template <typename Window>
class WindowOnDemand {
 public:
  // `name` is the window's name (vcl/control_names.h).
  explicit WindowOnDemand(const char* name) : name_(name) {}
  WindowOnDemand(const WindowOnDemand&) = delete;
  WindowOnDemand& operator=(const WindowOnDemand&) = delete;

  Window& operator*() { return Made(); }
  Window* operator->() { return &Made(); }
  operator Window*() { return &Made(); }

  // The window when it has been made, else nullptr.
  Window* IfMade() const { return window_; }
  void Destroy() {
    delete window_;
    window_ = nullptr;
  }

 private:
  Window& Made() {
    if (window_ == nullptr) {
      window_ = new Window;
      window_->setObjectName(name_);
      RunWindowMadeHandler(*window_);
    }
    return *window_;
  }

  const char* name_;
  Window* window_ = nullptr;
};

}  // namespace tembrix
