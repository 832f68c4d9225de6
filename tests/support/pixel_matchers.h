#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"

namespace quillomar {

/// What the stage shows at a screen point.
inline Color ScreenColor(Vec2 point) {
  return graphics::ReadScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
}

/// Matches a colour within two steps of 255 in red, green and blue.
MATCHER_P(LooksLike, rgb, "") {
  const Color off = arg - Color::Hex(rgb);
  *result_listener << "which is " << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) * 255 < 2.5f;
}

}  // namespace quillomar
