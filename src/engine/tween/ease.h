#pragma once

#include <vector>

#include "engine/core/math.h"

namespace quillomar {

enum class Ease {
  Linear,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
};

/// Maps time from 0 to 1 onto progress, which is exactly 0 and 1 at the two ends.
float Evaluate(Ease ease, float t);

/// A hand-made easing: a smooth line through points of (time, progress), in order of time.
struct Curve {
  std::vector<Vec2> keys{{0, 0}, {1, 1}};

  float Evaluate(float t) const;
};

}  // namespace quillomar
