/*
 * Makes a screen's controls from their layouts through ui::Add, so each call puts its control
 * above the earlier ones. Pictures come from the built-in resources, and every button made here
 * wears the same skin.
 */
#include "app/screen.h"

#include "ui/image_box.h"

namespace app {

void Screen::AddImage(const ImageLayout& layout) {
  ui::Add<ui::ImageBox>(*this, layout.name, layout.box, PictureFile(layout.picture));
}

ui::Label* Screen::AddLabel(const LabelLayout& layout) {
  auto* label = ui::Add<ui::Label>(*this, layout.name, layout.box);
  label->SetCaption(layout.caption, layout.style);
  return label;
}

ui::GraphicButton* Screen::AddButton(const ButtonLayout& layout) {
  return ui::Add<ui::GraphicButton>(*this, layout.name, layout.box, layout.caption,
                                    PictureFile(Picture::ButtonSkin));
}

}  // namespace app
