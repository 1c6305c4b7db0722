/*
 * Declares the builder of the index, whose handlers keep `screens`.
 */
#pragma once

#include <memory>

#include "app/screen_set.h"

namespace reference {

std::unique_ptr<app::Screen> BuildIndexScreen(app::ScreenSet& screens);

}  // namespace reference
