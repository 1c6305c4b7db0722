/*
 * Declares the builder of an article's screen, whose button keeps `screens`.
 */
#pragma once

#include <memory>

#include "app/screen_set.h"
#include "reference/articles.h"

namespace reference {

std::unique_ptr<app::Screen> BuildArticleScreen(const Article& article, app::ScreenSet& screens);

}  // namespace reference
