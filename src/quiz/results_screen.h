/*
 * Declares the builder of the results screen, which keeps both references.
 */
#pragma once

#include <memory>

#include "app/screen_set.h"
#include "quiz/test_score.h"

namespace quiz {

std::unique_ptr<app::Screen> BuildResultsScreen(const TestScore& score, app::ScreenSet& screens);

}  // namespace quiz
