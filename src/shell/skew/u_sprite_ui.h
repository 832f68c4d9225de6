#pragma once

#include "engine/ui/graphic.h"
#include "shell/skew/skewed_quad.h"

namespace quillomar {

/// A skewed quad on a canvas, at a canvas unit to the pixel. Its rectangle takes the quad's size.
class USpriteUI : public Graphic, public SkewedQuad {
 public:
  USpriteUI() : SkewedQuad(1) {}

  void UpdateVertexColor() { Paint(color); }
  /// Brings the quad up to date. It runs by itself before each frame is drawn.
  void Rebuild();

  TexturePtr mainTexture() const override { return sprite() ? sprite()->texture : nullptr; }
  /// Stays empty: the quad is drawn in place of the rectangle, and mesh effects pass it by.
  void OnPopulateMesh(Mesh&) const override {}
  void Draw(Batch& batch, const Affine& toWorld, float alpha) const override;

  void Started() override;
  void LateTick() override;

 private:
  Vec3 localAngles() const override { return object()->localEulerAngles(); }
  void OnSpriteChanged() override;
};

}  // namespace quillomar
