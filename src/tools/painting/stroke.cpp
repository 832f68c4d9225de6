/*
 * Turns one segment of a stroke into either evenly spaced dab centres or a triangle mesh, from the
 * arguments alone and with no state kept between calls.
 */
#include "tools/painting/stroke.h"

#include <algorithm>
#include <cmath>

namespace quillomar::stroke {
namespace {

constexpr float kMostDabs = 2048;
// 33 slices of 0.2 radians make 6.6, a little over a full turn of about 6.28, so the round ends
// close with a small overlap and no gap.
constexpr int kSlices = 33;
constexpr float kSliceRadians = 0.2f;

// Corners are not shared between triangles, and each takes the middle of the texture, so the band
// has one even colour.
void AddTriangle(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c) {
  for (const Vec2& corner : {a, b, c}) {
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back({corner, {0.5f, 0.5f}});
  }
}

Vec2 Spoke(int slice) {
  const float angle = static_cast<float>(slice - 1) * kSliceRadians;
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace

std::vector<Vec2> DabCenters(Vec2 from, Vec2 to, float step) {
  std::vector<Vec2> centers;
  // Written this way round so that NaN is turned away together with zero and negative steps.
  if (!(step > 0)) return centers;
  const float distance = glm::distance(from, to);
  // Long segments get a wider step: a distance of 4096 with a step of 1 is walked in steps of 2.
  // When both points coincide the loop below does not run, so nothing is divided by zero.
  step = std::max(step, distance / kMostDabs);
  for (float along = 0; along < distance; along += step) {
    centers.push_back(from + (to - from) * (along / distance));
  }
  return centers;
}

Mesh Capsule(Vec2 from, Vec2 to, float radius) {
  Mesh mesh;
  for (int slice = 0; slice < kSlices; ++slice) {
    const Vec2 first = Spoke(slice) * radius;
    const Vec2 second = Spoke(slice + 1) * radius;
    for (const Vec2& end : {from, to}) AddTriangle(mesh, end, end + first, end + second);
  }
  const Vec2 along = glm::normalize(to - from);
  const Vec2 side = Vec2(-along.y, along.x) * radius;
  AddTriangle(mesh, from + side, from - side, to - side);
  AddTriangle(mesh, to - side, to + side, from + side);
  return mesh;
}

}  // namespace quillomar::stroke
