/*
 * Builds rotations and boxes for placements, and brings angles into range.
 */
#include "engine/core/math.h"

#include <cmath>

namespace quillomar {

Affine Affine::Rotation(Vec3 eulerAngles) {
  const auto turn = [](Vec3& first, Vec3& second, float degrees) {
    if (degrees == 0) return;
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    const Vec3 turned = first * c + second * s;
    second = second * c - first * s;
    first = turned;
  };
  Affine result;
  // Each turn acts inside those already made, so the calls run y, x, z for points to turn about z
  // first.
  turn(result.z, result.x, eulerAngles.y);
  turn(result.y, result.z, eulerAngles.x);
  turn(result.x, result.y, eulerAngles.z);
  return result;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = glm::abs(Vec2(x) * rect.width) + glm::abs(Vec2(y) * rect.height);
  return Rect::Around(Point(rect.center()), size);
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-9 rounds to exactly 360 when 360 is added, which would fall
  // outside the range.
  return wrapped < 360 ? wrapped : 0;
}

float ShortestTurn(float from, float to) {
  const float turn = WrapDegrees(to - from);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace quillomar
