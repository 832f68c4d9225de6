#pragma once

#include "engine/core/math.h"

namespace quillomar {

/// The centre, edges and corners of what the main camera sees, in world units.
class Native2dScreenUtil {
 public:
  /// The size of the view, less the camera's position along that axis.
  static float GetScreenWidth();
  static float GetScreenHeight();

  static Vec2 GetScreenCenter() { return PointAt({0, 0}); }
  static Vec2 GetScreenTopCenter() { return PointAt({0, 1}); }
  static Vec2 GetScreenBottomCenter() { return PointAt({0, -1}); }
  static Vec2 GetScreenMiddleLeft() { return PointAt({-1, 0}); }
  static Vec2 GetScreenMiddleRight() { return PointAt({1, 0}); }
  static Vec2 GetScreenTopLeft() { return PointAt({-1, 1}); }
  static Vec2 GetScreenTopRight() { return PointAt({1, 1}); }
  static Vec2 GetScreenBottomLeft() { return PointAt({-1, -1}); }
  static Vec2 GetScreenBottomRight() { return PointAt({1, -1}); }

  /// Each axis of `side` runs from -1 at one edge to 1 at the other.
  static Vec2 PointAt(Vec2 side);
};

}  // namespace quillomar
