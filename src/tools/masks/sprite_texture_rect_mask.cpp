#include "tools/masks/sprite_texture_rect_mask.h"

namespace quillomar {

void SpriteTextureRectMask::Clip() {
  SetOnMaterials("_ClipRect",
                 isTextureMask ? WorldOriginAndSize(textureSize) : WorldCorners(textureSize));
  SetOnMaterials("_ClipRect2", WorldCorners(maskSize));
  if (!maskTexture) return;
  for (const MaterialPtr& material : maskMaterials) {
    if (material) material->SetTexture("_MaskTex", maskTexture);
  }
}

}  // namespace quillomar
