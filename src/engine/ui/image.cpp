/*
 * Draws a sprite or a plain colour, either as one batched sprite or as a mesh of up to nine quads.
 * Draw chooses the way, and both take their area from PictureRect, so that they agree on where the
 * picture lies. The mesh cuts the area and the sprite's part of the texture by the same grid, then
 * trims the cells at the fill line.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/render/batch.h"

namespace quillomar {
namespace {

/// The lines that cut a rectangle in nine, as points on its diagonal.
using Cuts = std::array<Vec2, 4>;

Cuts Cut(const Rect& rect, Vec2 border) {
  return {rect.min(), rect.min() + border, rect.max() - border, rect.max()};
}

Rect Cell(const Cuts& cuts, int column, int row) {
  return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  Object& self = *object();
  // With both anchors at their midpoint the parent's size adds nothing, so sizeDelta is the whole
  // size.
  self.anchorMin = self.anchorMax = Lerp(self.anchorMin, self.anchorMax, 0.5f);
  self.sizeDelta = sprite->nativeSize();
}

TexturePtr Image::mainTexture() const { return sprite ? sprite->texture : nullptr; }

Rect Image::PictureRect() const {
  const Rect rect = object()->rect();
  if (!preserveAspect || !sprite || sprite->rect.empty()) return rect;
  const Vec2 fit = rect.size() / sprite->rect.size();
  // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and
  // becomes 100 by 100.
  const Vec2 size = sprite->rect.size() * std::min(fit.x, fit.y);
  // The pivot is the origin of local space, so the smaller picture is laid out around that same
  // point.
  return Rect::Between(-object()->pivot * size, (1.f - object()->pivot) * size);
}

void Image::OnPopulateMesh(Mesh& mesh) const {
  const Rect rect = PictureRect();
  if (rect.empty()) return;

  // Without a border the outer cuts coincide in pairs, so only the middle cell has any area.
  Cuts places = Cut(rect, Vec2(0));
  Cuts uvs = Cut({0, 0, 1, 1}, Vec2(0));
  if (sprite && sprite->texture && !sprite->rect.empty()) {
    const Vec2 pixels = glm::max(sprite->texture->size(), Vec2(1));
    const Rect uv = Rect::Between(sprite->rect.min() / pixels, sprite->rect.max() / pixels);
    // In a rectangle too small for them, the corners shrink rather than overlap.
    places = Cut(rect, glm::min(Vec2(border), rect.size() / 2.f));
    // A border of 10 on a sprite 40 units wide takes a quarter of its uv width. The cap of a half
    // keeps the cuts in order.
    uvs = Cut(uv, uv.size() * glm::min(border / sprite->nativeSize(), Vec2(0.5f)));
  }

  const float filledTo = rect.x + rect.width * std::clamp(fillAmount, 0.f, 1.f);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect place = Cell(places, column, row);
      Rect uv = Cell(uvs, column, row);
      // Skipping empty cells also keeps the division below from meeting a zero width.
      if (place.empty() || place.x >= filledTo) continue;
      // With the fill ending at 50, a cell from 20 to 80 shows 30 / 60, half of its place and half
      // of its uv, so the picture is cut off and not squeezed.
      const float share = std::min((filledTo - place.x) / place.width, 1.f);
      place.width *= share;
      uv.width *= share;
      mesh.AddQuad(place, uv, color);
    }
  }
}

void Image::Draw(Batch& batch, const Affine& toWorld, float alpha) const {
  // A subclass or an effect may reshape the mesh, so only a plain image takes the cheap way.
  const bool plain = sprite && border <= 0 && fillAmount >= 1 && typeid(*this) == typeid(Image) &&
                     !object()->Get<MeshEffect>();
  if (!plain) return Graphic::Draw(batch, toWorld, alpha);
  const Rect rect = PictureRect();
  if (rect.empty()) return;
  batch.AddSprite(*sprite, rect, toWorld, color.WithAlpha(color.a * alpha), material.get());
}

void Image::CopyTo(Object& copy) const {
  // A new field has to be copied here too, or the copy keeps its default.
  const Ref<Image> twin = copy.Add<Image>(sprite);
  twin->color = color;
  twin->raycastTarget = raycastTarget;
  twin->material = material;
  twin->border = border;
  twin->fillAmount = fillAmount;
  twin->preserveAspect = preserveAspect;
  twin->SetEnabled(enabled());
}

}  // namespace quillomar
