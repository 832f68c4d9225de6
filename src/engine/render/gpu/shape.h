#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/cover.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shading.h"
#include "engine/render/mesh.h"

namespace quillomar::gpu {

/// One thing to draw, placed in pixels of the target.
class Shape {
 public:
  /// Nothing when it is transparent or out of view.
  static std::optional<Shape> Of(const Mesh& mesh, const Affine& toPixels, const Shading& shading);

  const DrawState& state() const { return m_state; }
  /// The whole pixels that it may touch.
  const Rect& area() const { return m_area; }
  /// Three to a triangle.
  const std::vector<PackedVertex>& vertices() const { return m_vertices; }
  /// If not, it is drawn whole as soon as any of it shows.
  bool canBeCut() const { return m_quad.has_value(); }

  /// Loads its textures, drops what `cover` hides and what is clear, and adds what is solid to
  /// `cover`. False when nothing is left to draw.
  bool Trim(Cover& cover);

 private:
  /// An upright rectangle in one colour, which can be cut into parts without a seam.
  struct Quad {
    PackedVertex least, most;

    Vec2 UvAt(Vec2 pixel) const;
  };

  Opacity OpacityIn(const Rect& pixels) const;
  Opacity OpacityOfTexture(TextureUnit unit, const Rect& pixels) const;

  DrawState m_state;
  Rect m_area;
  std::vector<PackedVertex> m_vertices;
  std::optional<Quad> m_quad;
};

}  // namespace quillomar::gpu
