/*
 * Builds and measures triangle meshes, and paints one into a texture through a pass of its own.
 */
#include "engine/render/mesh.h"

#include "engine/render/gpu/pass.h"

namespace quillomar {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  // Indices count from the vertices already there, so quads can be added one after another.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertices.push_back({rect.min() + rect.size() * corner, uv.min() + uv.size() * corner, color});
  }
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

Rect Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies elsewhere.
  Vec2 least = vertices.front().position, most = least;
  for (const Vertex& vertex : vertices) {
    least = glm::min(least, vertex.position);
    most = glm::max(most, vertex.position);
  }
  return Rect::Between(least, most);
}

void PaintInto(Texture& target, const Mesh& mesh, const Texture* texture,
               const Material& material) {
  gpu::Pass pass(target);
  // The view starts at the greatest y, which puts y = 0 at the top edge.
  pass.SetView(Rect::Between({0, target.height()}, {target.width(), 0}));
  pass.AddMesh(mesh, Affine(), texture, &material);
  pass.Submit();
}

}  // namespace quillomar
