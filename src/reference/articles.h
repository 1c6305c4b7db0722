/*
 * Describes an article as plain data, so that one builder can serve every entry.
 */
#pragma once

#include <vector>

#include "app/screen.h"
#include "app/screen_id.h"

namespace reference {

struct Article {
  // The index unpacks this by position, so the order of the members matters.
  struct Link {
    QString name;
    QString caption;
    ui::Box box;
  };
  struct Text {
    // A name for app::LongText(), not the text itself.
    QString file;
    ui::Box box;
    ui::Colour colour;
  };

  app::ScreenId screen;
  QString title;
  Link link;  // On the index.
  app::ImageLayout background;
  Text text;
  std::vector<app::ImageLayout> photos;
};

const std::vector<Article>& Articles();

}  // namespace reference
