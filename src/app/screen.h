#pragma once

#include "app/assets.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/window.h"

namespace app {

struct ImageLayout {
  QString name;
  Picture picture;
  ui::Box box;
};

struct LabelLayout {
  QString name;
  QString caption;
  ui::Box box;
  ui::TextStyle style = {};
};

struct ButtonLayout {
  QString name;
  QString caption;
  ui::Box box;
};

// The box in which the background shows unscaled, so that a screen sees only its top-left corner.
inline constexpr ui::Box kNaturalBackground = {0, 0, 31845, 24960};

// The background, in a named image box.
inline ImageLayout Background(const QString& name, const ui::Box& box = kNaturalBackground) {
  return {name, Picture::BackgroundPicture, box};
}

// The background as the window's own picture, which is no control and has no name.
inline ImageLayout WindowPicture() { return Background({}); }

// A window that is furnished from layouts, from the bottom of the z-order up.
class Screen : public ui::Window {
 public:
  using Window::Window;

  void AddImage(const ImageLayout& layout);
  ui::Label* AddLabel(const LabelLayout& layout);
  ui::GraphicButton* AddButton(const ButtonLayout& layout);
};

}  // namespace app
