#include "shell/skew/u_sprite.h"

namespace quillomar {

void USprite::SetColor(Color color) {
  if (std::exchange(m_Color, color) != color) m_ColorIsDirty = true;
}

void USprite::OnSpriteChanged() {
  meshRenderer()->mesh = mesh();
  meshRenderer()->texture = sprite() ? sprite()->texture : nullptr;
  m_ColorIsDirty = true;
}

void USprite::LateTick() {
  RefreshVertices();
  if (std::exchange(m_ColorIsDirty, false)) UpdateVertexColor();
}

}  // namespace quillomar
