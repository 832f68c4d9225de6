#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace quillomar {

class MathUtil {
 public:
  /// Flips both first. Rectangles that only touch do not intersect.
  static bool Intersect(Rect& a, Rect& b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.max().x > b.x && a.x < b.max().x && a.y < b.max().y && a.max().y > b.y;
  }

  /// Makes the width and the height positive, over the same area.
  static void FlipNegative(Rect& r) {
    const Vec2 least = glm::min(r.min(), r.max());
    r = {least.x, least.y, glm::abs(r.width), glm::abs(r.height)};
  }

  /// The same elements in a random order.
  template <class T>
  static std::vector<T> RandomSort(std::vector<T> array) {
    for (int left = static_cast<int>(array.size()); left > 1; --left) {
      std::swap(array[left - 1], array[random::Int(0, left)]);
    }
    return array;
  }
};

}  // namespace quillomar
