#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// The geometry of one segment of a stroke.
namespace quillomar::stroke {

/// Points `step` apart from `from` up to, but without, `to`, which begins the next segment. However
/// small the step, their number is bounded; a step of nothing gives none.
std::vector<Vec2> DabCenters(Vec2 from, Vec2 to, float step);

/// A solid band with round ends.
Mesh Capsule(Vec2 from, Vec2 to, float radius);

}  // namespace quillomar::stroke
