#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace quillomar {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// What a loader asks for. The two look the same: either is drawn without its empty margins.
enum class SpriteMeshType { FullRect, Tight };

/// A rectangle of a texture, with a size in the world.
struct Sprite {
  std::string name;
  TexturePtr texture;
  /// In pixels from the texture's bottom left.
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteMeshType meshType = SpriteMeshType::FullRect;

  /// Over the whole texture and named after it; null for a null texture.
  static SpritePtr Whole(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100) {
    if (!texture) return nullptr;
    const Rect all = Rect::Between({0, 0}, texture->size());
    return std::make_shared<Sprite>(Sprite{texture->name, texture, all, pivot, pixelsPerUnit});
  }

  bool coversTexture() const { return rect.size() == texture->size(); }
  /// In world units.
  Vec2 size() const { return rect.size() / pixelsPerUnit; }
  /// In canvas units.
  Vec2 nativeSize() const { return rect.size() * 100.f / pixelsPerUnit; }
  /// In world units around the pivot.
  Rect bounds() const { return Rect::Between(-pivot * size(), (1.f - pivot) * size()); }
};

}  // namespace quillomar
