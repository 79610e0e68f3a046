// A window that is made when the program first reaches it rather than at the start: most sessions
// open few of the tool windows, and each one made at the start delays the main window's first
// paint. Using it (`->`, `*`) makes it; asking about it (is it visible, is it the sender, close
// it) does not, since a window that was never made is neither shown nor the sender of anything.
#pragma once

#include <functional>
#include <string>

#include "vcl/form.h"

namespace tembrix {

// Runs `handler` with each window made on demand from now on, once its controls are made;
// nullptr runs nothing.
void SetWindowMadeHandler(std::function<void(TForm&)> handler);
void RunWindowMadeHandler(TForm& window);

// The window on demand called `name`, made now if it was not yet; nullptr when no window on demand
// has that name. For tools that reach windows by name, as the program's own first use would.
TForm* MakeWindowOnDemand(const std::string& name);

namespace window_on_demand_detail {
void Register(const void* owner, const char* name, std::function<TForm*()> make);
void Unregister(const void* owner);
}  // namespace window_on_demand_detail

template <typename Window>
class WindowOnDemand {
 public:
  // `name` is the window's name (vcl/control_names.h).
  explicit WindowOnDemand(const char* name) : name_(name) {
    window_on_demand_detail::Register(this, name, [this] { return &Made(); });
  }
  // The window itself is destroyed by Destroy(), while the application still runs.
  ~WindowOnDemand() { window_on_demand_detail::Unregister(this); }
  WindowOnDemand(const WindowOnDemand&) = delete;
  WindowOnDemand& operator=(const WindowOnDemand&) = delete;

  Window& operator*() { return Made(); }
  Window* operator->() { return &Made(); }

  // The window when it has been made, else nullptr.
  Window* IfMade() const { return window_; }
  bool Visible() const { return window_ != nullptr && window_->Visible(); }
  // Closes the window as Close() from code does; a window never made is closed already.
  void Close() {
    if (window_ != nullptr) window_->Close();
  }
  // Whether `sender` is this window; never true before it is made.
  bool operator==(const QObject* sender) const {
    return window_ != nullptr && sender == static_cast<const QObject*>(window_);
  }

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
