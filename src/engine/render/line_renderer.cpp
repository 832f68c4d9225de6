/*
 * Turns the points into a strip of quads, with a pair of vertices at each point, and adds it to
 * the batch untransformed.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/batch.h"

namespace quillomar {

void LineRenderer::Draw(Batch& batch) const {
  if (points.size() < 2) return;
  const auto last = static_cast<std::uint32_t>(points.size() - 1);
  Mesh mesh;
  Vec2 side{0, 0};
  for (std::uint32_t i = 0; i <= last; ++i) {
    // The direction runs from the previous point to the next; the two ends use themselves for the
    // missing neighbour.
    const Vec2 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
    // Where the line stands still, it keeps the direction that it had.
    if (glm::length(along) > 0) side = glm::normalize(Vec2(-along.y, along.x)) * (width / 2);
    // `last` is at least 1 here. Points share `u` evenly, whatever their distances.
    const float u = static_cast<float>(i) / static_cast<float>(last);
    mesh.vertices.push_back({Vec2(points[i]) - side, {u, 0}, color});
    mesh.vertices.push_back({Vec2(points[i]) + side, {u, 1}, color});
    if (i == last) break;
    // Joins pair i to pair i + 1, which the last point lacks.
    for (const std::uint32_t corner : {0, 1, 3, 3, 2, 0}) mesh.indices.push_back(2 * i + corner);
  }
  batch.AddMesh(mesh, Affine(), nullptr, material.get());
}

}  // namespace quillomar
