/*
 * Builds the screen of one question from its entry in the table: background, prompt, pictures, a
 * frame of options, and two buttons. Confirming tells the score whether the rewarded option is
 * checked and enables the other button, which leads to the next screen.
 */
#include "quiz/question_screen.h"

#include "quiz/questions.h"
#include "ui/look.h"
#include "ui/options.h"

namespace quiz {
namespace {

constexpr ui::Colour kBlue = 0x00FF0000;
constexpr ui::Colour kLightCyan = 0x00FFFF80;
// Measured from the top of the frame, 960 apart. At the usual height of 600 that leaves gaps of
// 360, and the last option ends at 3840, within the frame's 5100.
constexpr std::array<int, kOptionCount> kOptionTops = {360, 1320, 2280, 3240};

using Options = std::array<ui::OptionButton*, kOptionCount>;

Options AddOptions(app::Screen& screen, const Question& question) {
  auto* frame = ui::Add<ui::Frame>(screen, "Frame1", {360, 600, 3800, 5100}, question.ordinal);
  frame->setFont(ui::ToQFont(ui::Bold(12)));
  ui::SetBackColour(*frame, kBlue);
  ui::SetTextColour(*frame, ui::kHighlightedText);

  Options options{};
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const ui::Box box = {240, kOptionTops[i], 3252, question.option_heights[i]};
    options[i] =
        ui::Add<ui::OptionButton>(*frame, QString("Option%1").arg(i + 1), box, question.options[i]);
    options[i]->setFont(ui::ToQFont(ui::Bold(8.25)));
    ui::SetBackColour(*options[i], kLightCyan);
  }
  return options;
}

}  // namespace

std::unique_ptr<app::Screen> BuildQuestionScreen(std::size_t number, TestScore& score,
                                                 app::ScreenSet& screens) {
  const Question& question = Questions().at(number);
  auto screen = std::make_unique<app::Screen>(
      ui::WindowLayout{.title = "Тест", .client_area = question.client_area});
  screen->AddImage(question.background);
  screen->AddLabel(question.prompt);
  for (const app::ImageLayout& picture : question.pictures) screen->AddImage(picture);
  const Options options = AddOptions(*screen, question);
  ui::Button* confirm =
      screen->AddButton({question.confirm.name, "Подтвердить ответ", question.confirm.box});
  ui::Button* next = screen->AddButton({question.next.name, "Далее", question.next.box});
  // Nobody gets on to the next screen without confirming an answer first.
  next->setEnabled(false);

  std::vector<QWidget*> order(options.begin(), options.end());
  // The options hold places 0 to 3, and this adds the empty places 4 and 5. The two buttons must
  // name one each: a shared place would leave the other null, and a place above 5 makes at()
  // throw.
  order.resize(options.size() + 2);
  order.at(question.confirm.keyboard_place) = confirm;
  order.at(question.next.keyboard_place) = next;
  screen->SetKeyboardOrder(order);

  // The button stays enabled, so a changed answer can be confirmed again under the same number.
  ui::OnClick(confirm, [&score, number, rewarded = options[question.rewarded], next] {
    score.Confirm(number, rewarded->isChecked());
    next->setEnabled(true);
  });
  // This runs long after the function has returned. It captures only references, to the static
  // question table and to the caller's screen set, which must outlive the screen.
  ui::OnClick(next, [&] { screens.SwitchToScreen(question.next_screen); });
  return screen;
}

}  // namespace quiz
