#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// Shows a sprite in the world, a world unit to each local unit.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

  SpritePtr sprite;
  /// Channels outside 0 to 1 are kept as they are and clamped when drawn.
  Color color = kWhite;
  bool flipX = false;
  MaterialPtr material;

  /// The upright rectangle of the world that the sprite takes up.
  Rect bounds() const;

  void Draw(Batch& batch) const override;
  void CopyTo(Object& copy) const override;

 protected:
  void CopyLookTo(SpriteRenderer& copy) const;
};

}  // namespace quillomar
