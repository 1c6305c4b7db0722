#pragma once

#include <array>
#include <vector>

#include "app/screen.h"
#include "app/screen_id.h"

namespace quiz {

// From the top down. They also hold the first places in the keyboard order.
enum Option : std::size_t { Option1, Option2, Option3, Option4, kOptionCount };

inline constexpr ui::Box kConfirmBox = {5600, 6100, 2800, 615};
inline constexpr ui::Box kNextBox = {1000, 6100, 2800, 615};

struct Question {
  struct Button {
    QString name;
    ui::Box box;
    std::size_t keyboard_place;
  };

  app::ScreenId screen;
  app::ScreenId next_screen;
  QString ordinal;
  app::LabelLayout prompt;
  std::vector<app::ImageLayout> pictures;
  std::array<QString, kOptionCount> options;
  Option rewarded;

  // What most of the screens have in common.
  ui::Box client_area = ui::kUsualClientArea;
  app::ImageLayout background = app::WindowPicture();
  std::array<int, kOptionCount> option_heights = {600, 600, 600, 600};
  Button confirm = {.name = "Command1", .box = kConfirmBox, .keyboard_place = 4};
  Button next = {.name = "Command2", .box = kNextBox, .keyboard_place = 5};
};

// In the order in which they are asked.
const std::vector<Question>& Questions();

}  // namespace quiz
