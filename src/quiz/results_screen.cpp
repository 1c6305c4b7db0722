/*
 * Builds the screen that tells the user the mark. The scenery goes in first and the controls after
 * it. Nothing is read from the score while the screen is being built: the mark is asked for on a
 * click. The click handlers keep references to `score` and `screens`, so both must outlive the
 * screen.
 */
#include "quiz/results_screen.h"

#include <QLineEdit>
#include <limits>

namespace quiz {
namespace {

// Blue comes first in a Colour, so this is red 255, green 128, blue 255.
constexpr ui::Colour kPinkViolet = 0x00FF80FF;
constexpr ui::TextStyle kWhiteText = ui::Centred(ui::Bold(12), ui::kHighlightedText);

// These limits repeat the ones in TestScore::Mark(), and the two must change together. With 7
// points, for example, the user reads the line for 6-7, and Mark() returns 3.
constexpr auto kRules =
    "Оценка выставляется по следующим критериям:\r\n"
    "10 баллов - оценка 5\r\n"
    "8-9  баллов - оценка 4\r\n"
    "6-7  баллов - оценка 3\r\n"
    "5 баллов и менее  - оценка 2\r\n";

void AddScenery(app::Screen& screen) {
  using app::Picture;
  screen.AddImage(app::WindowPicture());
  screen.AddLabel({"Label1", "РЕЗУЛЬТАТ ТЕСТИРОВАНИЯ", {2520, 360, 4812, 852}, kWhiteText});
  screen.AddLabel({"Label2",
                   "Как выставляется оценка?",
                   {2280, 2040, 5292, 1332},
                   ui::Centred(ui::Bold(24), kPinkViolet)});
  screen.AddLabel({"Label3", kRules, {2520, 3360, 5172, 3012}, kWhiteText});
  screen.AddImage({"Image1", Picture::AcetatePhoto1, {120, 240, 2292, 2172}});
  screen.AddImage({"Image2", Picture::AcetatePhoto2, {120, 2520, 2292, 2172}});
  screen.AddImage({"Image3", Picture::CottonPhoto1, {120, 4800, 2292, 2292}});
  screen.AddImage({"Image4", Picture::AcetatePhoto3, {2760, 5280, 2052, 1812}});
  screen.AddImage({"Image5", Picture::ViscosePhoto3, {5040, 5280, 2052, 1812}});
  screen.AddImage({"Image6", Picture::KapronPhoto2, {7440, 3840, 1812, 2412}});
  screen.AddImage({"Image7", Picture::ViscosePhoto2, {7440, 1920, 1812, 1812}});
  screen.AddImage({"Image8", Picture::WoolPhoto2, {7440, 120, 1815, 1665}});
}

}  // namespace

std::unique_ptr<app::Screen> BuildResultsScreen(const TestScore& score, app::ScreenSet& screens) {
  auto screen = std::make_unique<app::Screen>(ui::WindowLayout{.title = "Результаты тестирования"});
  AddScenery(*screen);

  ui::Button* reveal = screen->AddButton({"Command1", "Узнать результат", {2880, 1080, 2800, 615}});
  auto* mark = ui::Add<QLineEdit>(*screen, "Text1", {6000, 1080, 972, 615});
  mark->setFont(ui::ToQFont(ui::Bold(24)));
  mark->setAlignment(Qt::AlignCenter);
  mark->setMaxLength(std::numeric_limits<int>::max());
  ui::Button* home = screen->AddButton({"Command2", "На главную", {7320, 6480, 1956, 732}});
  screen->SetKeyboardOrder({reveal, mark, home});

  // Each click asks for the mark again, so answers confirmed since the last click count. If
  // nothing has been confirmed yet, the score has no points and the box shows 2.
  ui::OnClick(reveal, [&score, mark] { mark->setText(QString::number(score.Mark())); });
  ui::OnClick(home, [&screens] { screens.SwitchToScreen(app::ScreenId::Form1); });
  return screen;
}

}  // namespace quiz
