/*
 * Names colours for the reference screens. Blue comes first: kLightBlue is red 192, green 192,
 * blue 255.
 */
#pragma once

#include "ui/colour.h"

namespace reference {

inline constexpr ui::Colour kPaleGreen = 0x00C0FFC0;
inline constexpr ui::Colour kLightPink = 0x00FFC0FF;
inline constexpr ui::Colour kLightBlue = 0x00FFC0C0;
inline constexpr ui::Colour kYellow = 0x0000FFFF;

}  // namespace reference
