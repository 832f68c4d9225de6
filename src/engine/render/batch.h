#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// What renderers draw into. Neighbours that share a texture and a material become one draw call,
/// and whatever is transparent, hidden or out of view is dropped. A lone upright quad is the
/// cheapest thing to draw: its clear parts are left out, and so is what its solid parts cover.
class Batch {
 public:
  virtual ~Batch() = default;

  /// A null texture is plain white, and a null material the ordinary sprite one.
  virtual void AddMesh(const Mesh& mesh, const Affine& toWorld, const Texture* texture,
                       const Material* material) = 0;
  /// Stretches the sprite over `rect`. Unlike a mesh, it stays smooth however far it shrinks.
  virtual void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                         const Material* material) = 0;
  /// Clips what follows to a rectangle of the world, or to none.
  virtual void SetClip(std::optional<Rect> world) = 0;
};

}  // namespace quillomar
