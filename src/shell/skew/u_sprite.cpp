/*
 * Keeps a mesh renderer in step with the quad's settings. Each LateTick applies material and
 * colour, then the geometry, and paints last, because a new sprite can create the mesh and mark
 * the colour dirty in that same pass.
 */
#include "shell/skew/u_sprite.h"

namespace quillomar {

Ref<MeshRenderer> USprite::meshRenderer() {
  if (!m_MeshRenderer) m_MeshRenderer = object()->GetOrAdd<MeshRenderer>();
  return m_MeshRenderer;
}

Ref<MeshRenderer> USprite::meshFilter() {
  if (!m_MeshFilter) m_MeshFilter = meshRenderer();
  return m_MeshFilter;
}

void USprite::SetColor(Color color) {
  if (Change(m_Color, __color, color)) m_ColorIsDirty = true;
}

void USprite::SetMaterial(MaterialPtr material) {
  meshRenderer()->material = m_Material = std::move(material);
}

void USprite::SetSortingLayerName(std::string layer) {
  meshRenderer()->sortingLayer = m_SortingLayerName = std::move(layer);
}

void USprite::SetSortingOrder(int order) { meshRenderer()->sortingOrder = m_SortingOrder = order; }

void USprite::OnSpriteChanged() {
  // Without a sprite the earlier texture stays, but the quad has no size and collapses to a point.
  if (m_Sprite) meshRenderer()->texture = m_Block = m_Sprite->texture;
  m_ColorIsDirty = true;
}

void USprite::UpdateMeshAndUV() {
  // Must come first, since it creates the mesh handed over below.
  SkewedQuad::UpdateMeshAndUV();
  meshFilter()->mesh = mesh();
}

void USprite::Started() {
  RememberRotation();
  SetSortingLayerName(m_SortingLayerName);
  SetSortingOrder(m_SortingOrder);
}

void USprite::LateTick() {
  SetMaterial(m_Material);
  SetColor(m_Color);
  ApplySettings();
  if (std::exchange(m_ColorIsDirty, false)) UpdateVertexColor();
}

}  // namespace quillomar
