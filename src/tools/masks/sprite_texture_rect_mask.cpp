/*
 * Sends both rectangles to the materials at each call, the second as origin and size for a texture
 * mask and otherwise as corners.
 */
#include "tools/masks/sprite_texture_rect_mask.h"

namespace quillomar {

void SpriteTextureRectMask::Clip() {
  m_TextureRect = isTextureMask ? WorldOriginAndSize(textureSize) : WorldCorners(textureSize);
  m_rect = WorldCorners(maskSize);
  SetOnMaterials("_ClipRect", m_TextureRect);
  SetOnMaterials("_ClipRect2", m_rect);
  if (!maskTexture) return;
  for (const MaterialPtr& material : maskMaterials) {
    if (material) material->SetTexture("_MaskTex", maskTexture);
  }
}

}  // namespace quillomar
