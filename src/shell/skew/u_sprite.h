#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "shell/skew/skewed_quad.h"

namespace quillomar {

/// A skewed quad in the world, at 100 pixels a unit, drawn by its object's mesh renderer.
class USprite : public Component, public SkewedQuad {
 public:
  USprite() : SkewedQuad(0.01f) {}

  /// Added when the object has none. It holds the mesh too.
  Ref<MeshRenderer> meshRenderer() const { return object()->GetOrAdd<MeshRenderer>(); }

  Color color() const { return m_Color; }
  void SetColor(Color color);
  MaterialPtr material() const { return meshRenderer()->material; }
  void SetMaterial(MaterialPtr material) { meshRenderer()->material = std::move(material); }
  const std::string& sortingLayerName() const { return meshRenderer()->sortingLayer; }
  void SetSortingLayerName(std::string layer) { meshRenderer()->sortingLayer = std::move(layer); }
  int sortingOrder() const { return meshRenderer()->sortingOrder; }
  void SetSortingOrder(int order) { meshRenderer()->sortingOrder = order; }

  void UpdateVertexColor() { Paint(m_Color); }

  void LateTick() override;

 private:
  Vec3 localAngles() const override { return object()->localEulerAngles(); }
  void OnSpriteChanged() override;

  Color m_Color = kWhite;
  bool m_ColorIsDirty = false;
};

}  // namespace quillomar
