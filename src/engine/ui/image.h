#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace quillomar {

/// A sprite stretched over the rectangle; a plain colour when it has none.
class Image : public Graphic {
 public:
  explicit Image(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

  SpritePtr sprite;
  /// Slices the sprite in nine: this much of each side, in canvas units, keeps its size.
  float border = 0;
  /// The share that shows, from the left.
  float fillAmount = 1;
  /// Fits the sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;

  /// Gives the rectangle the sprite's own size.
  virtual void SetNativeSize();

  TexturePtr mainTexture() const override;
  void OnPopulateMesh(Mesh& mesh) const override;
  void Draw(Batch& batch, const Affine& toWorld, float alpha) const override;
  void CopyTo(Object& copy) const override;

 private:
  Rect PictureRect() const;
};

/// A whole texture stretched over the rectangle.
class RawImage : public Graphic {
 public:
  TexturePtr texture;

  TexturePtr mainTexture() const override { return texture; }
};

}  // namespace quillomar
