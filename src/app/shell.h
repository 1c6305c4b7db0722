#pragma once

#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/screen_set.h"

namespace app {

// The screen set with the main window in it: what the features are installed into.
class Shell : public ScreenSet {
 public:
  using Binder = std::function<void(MainWindow&)>;

  Shell();

  // `binder` runs whenever the main window is loaded, to give its controls their handlers.
  void BindMainWindow(Binder binder);

 private:
  std::unique_ptr<Screen> BuildMainWindow();

  std::vector<Binder> binders_;
};

}  // namespace app
