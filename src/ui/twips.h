#pragma once

#include <QRect>

namespace ui {

inline constexpr double kTwipsPerPixel = 15;

// A place and a size in twips, the unit in which every screen is laid out.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

constexpr QRect ToPixels(const Box& box) {
  const auto pixels = [](int twips) { return qRound(twips / kTwipsPerPixel); };
  return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

}  // namespace ui
