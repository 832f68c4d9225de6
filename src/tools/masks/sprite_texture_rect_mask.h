#pragma once

#include "tools/masks/clip_mask.h"

namespace quillomar {

/// The mask for materials of Shader::TextureClip: what shows lies within both rectangles.
class SpriteTextureRectMask : public ClipMask {
 public:
  SpriteTextureRectMask() : ClipMask({0, 0, 1, 1}) {}

  /// The second rectangle, in local units.
  Rect textureSize{0, 0, 1, 1};
  /// Set the two together: the texture is then stretched over the second rectangle, which keeps
  /// upright, and its alpha gives the shape.
  bool isTextureMask = false;
  TexturePtr maskTexture;

  void Clip();

  void Started() override { Clip(); }
  void LateTick() override { Clip(); }

 private:
  Vec4 m_TextureRect{0}, m_rect{0};
};

}  // namespace quillomar
