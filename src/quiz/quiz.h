#pragma once

#include "app/shell.h"
#include "quiz/test_score.h"

namespace quiz {

// Defines the questions and the results, and binds "Тест". `score` must outlive the screens.
void Install(app::Shell& shell, TestScore& score);

}  // namespace quiz
