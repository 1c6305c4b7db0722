/*
 * Defines a screen for each question and one for the results, and lets the main window's test
 * button open the first question.
 */
#include "quiz/quiz.h"

#include "quiz/question_screen.h"
#include "quiz/questions.h"
#include "quiz/results_screen.h"

namespace quiz {

void Install(app::Shell& shell, TestScore& score) {
  for (std::size_t number = 0; number < kQuestionCount; ++number) {
    // The builder runs later, so it copies the loop's number, while the score and the shell are
    // held by reference.
    shell.Define(Questions().at(number).screen,
                 [&, number] { return BuildQuestionScreen(number, score, shell); });
  }
  shell.Define(app::ScreenId::Form21, [&] { return BuildResultsScreen(score, shell); });
  shell.BindMainWindow([&shell](app::MainWindow& window) {
    // The main window is only hidden here. It is unloaded when the first question switches to the
    // second.
    ui::OnClick(window.test, [&shell] { shell.OpenScreen(app::ScreenId::Form11); });
  });
}

}  // namespace quiz
