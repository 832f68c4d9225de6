/*
 * Triangulates by clipping ears: it turns the outline counter-clockwise, then cuts off convex
 * corners that hold no other point until fewer than three points or no ears are left.
 */
#include "engine/physics/triangulate.h"

#include <algorithm>

namespace quillomar {
namespace {

/// Positive when c lies to the left of the line from a to b.
float Side(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsEar(const Triangle& corner, const std::vector<Vec2>& outline) {
  const Vec2 a = corner[0], b = corner[1], c = corner[2];
  return Side(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 &&
                  Side(c, a, p) >= 0;
         });
}

}  // namespace

std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  // Twice the signed area, summed over a fan. The square (0, 0), (0, 1), (1, 1), (1, 0) gives -2
  // and is reversed.
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Side(outline[0], outline[i - 1], outline[i]);
  }
  if (area < 0) std::ranges::reverse(outline);

  std::vector<Triangle> triangles;
  std::size_t i = 0;
  while (outline.size() >= 3 && i < outline.size()) {
    const std::size_t count = outline.size();
    const Triangle corner{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
    if (IsEar(corner, outline)) {
      triangles.push_back(corner);
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
      // A cut changes the neighbouring corners, so earlier ones may have become ears.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

}  // namespace quillomar
