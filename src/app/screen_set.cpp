/*
 * Keeps one map of builders and one of loaded screens. Show builds a screen on first need, and
 * every removal goes through Unload, which reports the end once the map is empty. That is why a
 * switch shows its target before it unloads the others.
 */
#include "app/screen_set.h"

#include <utility>

namespace app {

void ScreenSet::Define(ScreenId id, Builder builder) { builders_[id] = std::move(builder); }

void ScreenSet::OpenScreen(ScreenId target) {
  Show(target);
  for (const auto& [id, screen] : loaded_) {
    if (id != target) screen->hide();
  }
}

void ScreenSet::SwitchToScreen(ScreenId target) {
  Show(target);
  // Loaded() gives a copy of the ids, because Unload takes entries out of the map during the loop.
  for (const ScreenId id : Loaded()) {
    if (id != target && id != ScreenId::Form22) Unload(id);
  }
}

void ScreenSet::End() {
  for (const ScreenId id : Loaded()) Unload(id);
}

std::vector<ScreenId> ScreenSet::Loaded() const {
  std::vector<ScreenId> ids;
  ids.reserve(loaded_.size());
  for (const auto& [id, screen] : loaded_) ids.push_back(id);
  return ids;
}

Screen* ScreenSet::Find(ScreenId id) const {
  const auto found = loaded_.find(id);
  return found == loaded_.end() ? nullptr : found->second.get();
}

void ScreenSet::Show(ScreenId id) {
  // A new id gets an empty entry here, which the builder then fills.
  std::unique_ptr<Screen>& screen = loaded_[id];
  if (!screen) {
    screen = builders_.at(id)();
    screen->setObjectName(QString("Form%1").arg(static_cast<int>(id)));
    connect(screen.get(), &Screen::closed, this, [this, id] { Close(id); });
  }
  screen->Present();
}

// Brings back all other loaded screens, hidden ones too. If there are none, Unload ends the
// program.
void ScreenSet::Close(ScreenId id) {
  for (const ScreenId other : Loaded()) {
    if (other != id) Show(other);
  }
  Unload(id);
}

void ScreenSet::Unload(ScreenId id) {
  // The handler that asked for this is usually the screen's own, and is still running.
  Screen* screen = loaded_.extract(id).mapped().release();
  // The id has left the map, so a later closed signal must not reach Close for it.
  screen->disconnect(this);
  screen->hide();
  screen->deleteLater();
  if (loaded_.empty()) emit ended();
}

}  // namespace app
