#pragma once

#include <vector>

#include "engine/render/pixels.h"

namespace quillomar::gpu {

/// Roughly where a picture shows anything, in pixels from its bottom left. It allows for the reach
/// of the bilinear filter.
struct Silhouette {
  static Silhouette Of(const Pixels& pixels);
  /// For a picture that may show something anywhere.
  static Silhouette Unknown(Vec2 size);

  /// They do not overlap, and outside them the picture is clear.
  std::vector<Rect> pieces;
  /// Around all the pieces.
  Rect bounds;
  /// No pixel lets anything through.
  bool opaque = false;
};

}  // namespace quillomar::gpu
