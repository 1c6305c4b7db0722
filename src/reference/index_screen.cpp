/*
 * Builds the index of the reference: a greeting, a clickable label for each entry of Articles(),
 * and a button to Form1. The links come from the table, so a new article appears here without a
 * change to this code.
 */
#include "reference/index_screen.h"

#include "reference/articles.h"
#include "reference/colours.h"
#include "ui/look.h"

namespace reference {
namespace {

constexpr auto kGreeting =
    "Уважаемый пользователь! \r\n"
    "\r\n"
    "Вы работаете с экспертной системой  \"Пряжевед\".\r\n"
    "Чтобы получить дополнительную информацию об этих волокнах, пройдите по данным  ссылкам.\r\n"
    "\r\n";

}  // namespace

std::unique_ptr<app::Screen> BuildIndexScreen(app::ScreenSet& screens) {
  using ui::Bold, ui::Centred, ui::Regular;
  auto screen = std::make_unique<app::Screen>(ui::WindowLayout{.back_colour = kPaleGreen});
  screen->AddImage(app::WindowPicture());
  screen->AddLabel(
      {"Label1", "Информация", {2760, 240, 3612, 852}, Centred(Bold(24), ui::kHighlightedText)});
  screen->AddLabel(
      {"Label2", kGreeting, {480, 1080, 8412, 3132}, Centred(Regular(18), kLightBlue)});
  screen->AddLabel({"Label3",
                    "Данная программа распознаёт следующие виды волокон:",
                    {960, 4440, 7452, 492},
                    Centred(Regular(12), kLightPink)});

  for (const Article& article : Articles()) {
    // Binds by position, in the member order of Article::Link.
    const auto& [name, caption, box] = article.link;
    ui::Label* link = screen->AddLabel({name, caption, box, Centred(Regular(12), ui::kButtonText)});
    // Without a fill of its own, the label would show the background picture behind its words.
    ui::SetBackColour(*link, kPaleGreen);
    // `article` and `screens` are both references, so the handler reaches the table entry and the
    // screen set themselves, and still works after the loop has ended.
    ui::OnClick(link, [&] { screens.OpenScreen(article.screen); });
  }

  ui::Button* home = screen->AddButton({"Command1", "На главную", {7800, 6480, 1335, 732}});
  ui::OnClick(home, [&screens] { screens.SwitchToScreen(app::ScreenId::Form1); });
  // The links are labels, which never take the focus, so the button is the only stop.
  screen->SetKeyboardOrder({home});
  return screen;
}

}  // namespace reference
