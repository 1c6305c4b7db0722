/*
 * Gives the shell a builder for the index and one for each article, and leads the main window to
 * the index. The builders keep `shell`, which must outlive them.
 */
#include "reference/reference.h"

#include "reference/article_screen.h"
#include "reference/index_screen.h"

namespace reference {

void Install(app::Shell& shell) {
  shell.Define(app::ScreenId::Form2, [&shell] { return BuildIndexScreen(shell); });
  for (const Article& article : Articles()) {
    // The entry belongs to a static table, so this may run after the loop.
    shell.Define(article.screen, [&] { return BuildArticleScreen(article, shell); });
  }
  shell.BindMainWindow([&shell](app::MainWindow& window) {
    ui::OnClick(window.information, [&shell] { shell.SwitchToScreen(app::ScreenId::Form2); });
  });
}

}  // namespace reference
