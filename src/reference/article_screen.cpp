/*
 * Turns one Article record into a screen: the background, then the text, the photos and a button
 * back to the index. What differs between articles comes from the record.
 */
#include "reference/article_screen.h"

#include "reference/colours.h"

namespace reference {

std::unique_ptr<app::Screen> BuildArticleScreen(const Article& article, app::ScreenSet& screens) {
  auto screen = std::make_unique<app::Screen>(
      ui::WindowLayout{.title = article.title, .back_colour = kPaleGreen});
  screen->AddImage(article.background);
  // Binds by position, so the names here must follow the member order of Article::Text.
  const auto& [file, box, colour] = article.text;
  screen->AddLabel({"Label1", app::LongText(file), box, {ui::Bold(8.25), colour}});
  for (const app::ImageLayout& photo : article.photos) screen->AddImage(photo);

  ui::Button* back = screen->AddButton({"Command1", "Вернуться к выбору", {7700, 6480, 1572, 732}});
  ui::OnClick(back, [&screens] { screens.SwitchToScreen(app::ScreenId::Form2); });
  screen->SetKeyboardOrder({back});
  return screen;
}

}  // namespace reference
