#pragma once

#include "engine/core/math.h"

namespace quillomar {

/// Points of a cubic Bezier curve from `anchor1` to `anchor2`. Each control point belongs to the
/// anchor before it.
class BesizerUtil {
 public:
  static Vec3 GetBezierPoint3D(Vec3 anchor1, Vec3 control1, Vec3 anchor2, Vec3 control2, float t) {
    const Vec3 c = 3.f * (control1 - anchor1);
    const Vec3 b = 3.f * (control2 - control1) - c;
    const Vec3 a = anchor2 - anchor1 - c - b;
    return a * (t * t * t) + b * (t * t) + c * t + anchor1;
  }

  static Vec2 GetBezierPoint(Vec2 anchor1, Vec2 control1, Vec2 anchor2, Vec2 control2, float t) {
    return GetBezierPoint3D({anchor1, 0}, {control1, 0}, {anchor2, 0}, {control2, 0}, t);
  }
};

}  // namespace quillomar
