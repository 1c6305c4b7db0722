#include "guide/guide.h"

namespace guide {
namespace {

constexpr auto kTitle = "Руководство пользователя";

// The help mode of the main window. It keeps no state but that of the window's controls.
class HelpPanel {
 public:
  explicit HelpPanel(app::MainWindow& window) : window_(window) {}

  void Open(const QString& page) const {
    window_.greeting->SetCaption(kTitle, ui::Centred(ui::Regular(24), ui::kWhite));
    window_.browser->show();
    window_.close_help->show();
    window_.browser->Navigate(page);
    window_.browser->setFocus();  // Or the keys would go to the buttons that it covers.
  }

  // The greeting comes back larger and whiter than it was at first, and that is meant.
  void Close() const {
    window_.greeting->SetCaption(app::kGreeting, ui::Centred(ui::Regular(20), ui::kWhite));
    window_.help->setFocus();
    window_.browser->hide();
    window_.close_help->hide();
  }

 private:
  app::MainWindow& window_;
};

std::unique_ptr<app::Screen> BuildGuideWindow() {
  auto screen = std::make_unique<app::Screen>(ui::WindowLayout{
      .title = "Справка", .client_area = {2940, 690, 9255, 7485}, .maximise_box = true});
  screen->AddImage(app::Background("Image1"));
  // At its natural spacing the heading is wider than its box, which has room for one line.
  constexpr ui::Font kTight = {.points = 24, .weight = QFont::Bold, .letter_spacing = -1.5};
  screen->AddLabel(
      {"Label1", kTitle, {1680, 240, 6135, 855}, ui::Centred(kTight, ui::kHighlightedText)});
  screen->AddLabel({"Label3", "", {360, 1440, 2295, 4335}});
  return screen;
}

}  // namespace

void Install(app::Shell& shell, const QDir& program_folder) {
  shell.Define(app::ScreenId::Form22, BuildGuideWindow);
  shell.BindMainWindow([page = program_folder.filePath("http/help.htm")](app::MainWindow& window) {
    const HelpPanel panel(window);
    ui::OnClick(window.help, [panel, page] { panel.Open(page); });
    ui::OnClick(window.close_help, [panel] { panel.Close(); });
  });
}

}  // namespace guide
