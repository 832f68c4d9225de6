#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace quillomar {

struct Vertex {
  Vec2 position{0, 0};
  /// From the texture's bottom left.
  Vec2 uv{0, 0};
  Color color = kWhite;
};

/// Flat triangles, drawn whichever way they face.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  /// The rectangle's least corner gets the least corner of `uv`; a negative size mirrors.
  void AddQuad(const Rect& rect, const Rect& uv = {0, 0, 1, 1}, Color color = kWhite);
  Rect bounds() const;
};

/// Paints `mesh` into a render texture now, in one draw call. Positions are pixels of the target
/// from its top left, y down. A null texture is plain white.
void PaintInto(class Texture& target, const Mesh& mesh, const Texture* texture,
               const class Material& material);

}  // namespace quillomar
