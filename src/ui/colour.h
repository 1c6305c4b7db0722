#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

// 0x00BBGGRR, or one of the system colours below.
using Colour = std::uint32_t;

inline constexpr Colour kInactiveBorder = 0x8000000B;
inline constexpr Colour kHighlightedText = 0x8000000E;
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;

inline constexpr Colour kWhite = 0x00FFFFFF;

// System colours are those of the standard Windows scheme, whatever the desktop's theme: the
// screens set them against pictures, which no theme changes.
constexpr QColor ToQColor(Colour colour) {
  switch (colour) {
    case kInactiveBorder:
      return {244, 247, 252};
    case kHighlightedText:
      return {255, 255, 255};
    case kButtonFace:
      return {240, 240, 240};
    case kButtonText:
      return {0, 0, 0};
    default:
      const auto byte = [colour](int index) {
        return static_cast<int>(colour >> 8 * index) & 0xFF;
      };
      return {byte(0), byte(1), byte(2)};
  }
}

}  // namespace ui
