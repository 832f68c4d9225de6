/*
 * Places a sprite's rectangle in the world through its object's transform, for its bounds and its
 * drawing alike, and copies its look to another object's renderer.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batch.h"

namespace quillomar {
namespace {

Rect Mirrored(const Rect& rect, bool flipX) {
  // The width turns negative along with x, so each edge keeps its side of the picture: x 2 with
  // width 3 becomes x -2 with width -3.
  return flipX ? Rect{-rect.x, rect.y, -rect.width, rect.height} : rect;
}

}  // namespace

Rect SpriteRenderer::bounds() const {
  return object()->localToWorld().Bounds(sprite ? Mirrored(sprite->bounds(), flipX) : Rect{});
}

void SpriteRenderer::Draw(Batch& batch) const {
  if (!sprite) return;
  batch.AddSprite(*sprite, Mirrored(sprite->bounds(), flipX), object()->localToWorld(), color,
                  material.get());
}

void SpriteRenderer::CopyTo(Object& copy) const { CopyLookTo(*copy.Add<SpriteRenderer>()); }

void SpriteRenderer::CopyLookTo(SpriteRenderer& copy) const {
  CopySortingTo(copy);
  copy.sprite = sprite;
  copy.color = color;
  copy.flipX = flipX;
  copy.material = material;
}

}  // namespace quillomar
