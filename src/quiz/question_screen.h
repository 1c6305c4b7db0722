#pragma once

#include <memory>

#include "app/screen_set.h"
#include "quiz/test_score.h"

namespace quiz {

// The screen of `Questions()[number]`.
std::unique_ptr<app::Screen> BuildQuestionScreen(std::size_t number, TestScore& score,
                                                 app::ScreenSet& screens);

}  // namespace quiz
