#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace quillomar {

using Rgba8 = std::array<std::uint8_t, 4>;

constexpr Color Clamped(Color color) {
  const auto clamp = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
  return {clamp(color.r), clamp(color.g), clamp(color.b), clamp(color.a)};
}

/// The form of every colour on the GPU: filtering it leaves no dark fringe around a picture.
constexpr Color Premultiplied(Color color) {
  const Color clamped = Clamped(color);
  return (clamped * clamped.a).WithAlpha(clamped.a);
}

constexpr Rgba8 ToRgba8(Color color) {
  const Color clamped = Clamped(color);
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); };
  return {byte(clamped.r), byte(clamped.g), byte(clamped.b), byte(clamped.a)};
}

}  // namespace quillomar
