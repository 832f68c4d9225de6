#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace quillomar {

using Triangle = std::array<Vec2, 3>;

/// Cuts an outline that does not cross itself into triangles, since Box2D knows only convex shapes.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace quillomar
