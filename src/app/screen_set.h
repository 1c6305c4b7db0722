#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/screen.h"
#include "app/screen_id.h"

namespace app {

// Loads, shows, hides and unloads the screens, and says when the program is over. It knows nothing
// of what is on them. A hidden screen keeps its state; an unloaded one is built afresh.
class ScreenSet : public QObject {
  Q_OBJECT

 public:
  using Builder = std::function<std::unique_ptr<Screen>()>;

  void Define(ScreenId id, Builder builder);

  // Shows `target` and hides the screen that was visible. Closing `target` brings that one back.
  void OpenScreen(ScreenId target);

  // Shows `target` and unloads every other screen but the guide window.
  void SwitchToScreen(ScreenId target);

  // Unloads every screen.
  void End();

  std::vector<ScreenId> Loaded() const;

  // Null unless the screen is loaded.
  Screen* Find(ScreenId id) const;

 signals:
  // No screen is loaded any more.
  void ended();

 private:
  void Show(ScreenId id);
  void Close(ScreenId id);
  void Unload(ScreenId id);

  std::map<ScreenId, Builder> builders_;
  std::map<ScreenId, std::unique_ptr<Screen>> loaded_;
};

}  // namespace app
