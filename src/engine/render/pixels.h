#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quillomar {

/// A picture in memory: straight RGBA, a byte a channel, rows from the top as in a file.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  /// From the bytes of a PNG or JPEG file; nothing when they are damaged.
  static std::optional<Pixels> Decode(std::string_view bytes);
  static Pixels Filled(int width, int height, Color color);

  /// Counts from the bottom left, like screen points. Clear outside the picture.
  Color At(int x, int y) const;
  /// `rect` counts from the bottom left and is clamped to the picture.
  Pixels Cropped(Rect rect) const;

  std::string EncodePng() const;
  /// What is transparent comes out white.
  std::string EncodeJpeg(int quality) const;
};

}  // namespace quillomar
