#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "shell/skew/skewed_quad.h"

namespace quillomar {

/// A skewed quad in the world, at 100 pixels a unit, drawn by its object's mesh renderer.
class USprite : public Component, public SkewedQuad {
 public:
  USprite() : SkewedQuad(0.01f) {}

  Color m_Color = kWhite;
  MaterialPtr m_Material;
  /// After the start, these two take effect only through their setters.
  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;

  /// Added when the object has none.
  Ref<MeshRenderer> meshRenderer();
  /// What holds the mesh, which in this engine is the renderer itself.
  Ref<MeshRenderer> meshFilter();

  Color color() const { return m_Color; }
  void SetColor(Color color);
  MaterialPtr material() const { return m_Material; }
  void SetMaterial(MaterialPtr material);
  const std::string& sortingLayerName() const { return m_SortingLayerName; }
  void SetSortingLayerName(std::string layer);
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);

  void UpdateMeshAndUV() override;
  void UpdateVertexColor() { Paint(m_Color); }

  void Started() override;
  void LateTick() override;

 private:
  Vec3 localAngles() const override { return object()->localEulerAngles(); }
  void OnSpriteChanged() override;

  Color __color = m_Color;
  /// This quad's own "_MainTex", so that its material can be shared.
  TexturePtr m_Block;
  Ref<MeshRenderer> m_MeshRenderer, m_MeshFilter;
  bool m_ColorIsDirty = false;
};

}  // namespace quillomar
