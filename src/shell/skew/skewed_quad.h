#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// What USprite and USpriteUI share: a sprite on four corners, which can be sheared along both axes
/// and which taper, as if in perspective, when the object turns about x or y. A new sprite shows at
/// once, and any other change at the end of the frame.
class SkewedQuad {
 public:
  virtual ~SkewedQuad() = default;

  SpritePtr sprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite);
  /// In pixels.
  Vec2 size() const { return m_Sprite ? m_Sprite->rect.size() : Vec2(0); }
  /// Held within 0 to 1.
  Vec2 pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot) { Change(m_Pivot, glm::clamp(pivot, 0.f, 1.f)); }
  /// A skew outside -2 to 2 is ignored.
  float skewX() const { return m_skewX; }
  void SetSkewX(float skew) { ChangeSkew(m_skewX, skew); }
  float skewY() const { return m_skewY; }
  void SetSkewY(float skew) { ChangeSkew(m_skewY, skew); }
  bool rotatePerspective() const { return m_RotatePerspective; }
  void SetRotatePerspective(bool on) { Change(m_RotatePerspective, on); }
  float perspectiveRange() const { return m_PerspectiveRange; }
  void SetPerspectiveRange(float range) { Change(m_PerspectiveRange, range); }

  /// Null until there has been a sprite. Its corners go clockwise from the top right.
  std::shared_ptr<Mesh> mesh() const { return m_Mesh; }
  void UpdateMeshAndUV();
  void UpdateVertex();

 protected:
  explicit SkewedQuad(float unitsPerPixel) : m_unitsPerPixel(unitsPerPixel) {}

  virtual Vec3 localAngles() const = 0;
  virtual void OnSpriteChanged() = 0;

  /// Moves the corners, if a setting or the rotation has changed.
  void RefreshVertices();
  /// A new mesh takes white from the first call, and the colour from those after it.
  void Paint(Color color);

 private:
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) m_VertexIsDirty = true;
  }
  void ChangeSkew(float& setting, float skew);

  float m_unitsPerPixel;
  SpritePtr m_Sprite;
  Vec2 m_Pivot{0.5f, 0.5f};
  float m_skewX = 0, m_skewY = 0;
  bool m_RotatePerspective = true;
  float m_PerspectiveRange = 1;
  std::shared_ptr<Mesh> m_Mesh;
  bool m_VertexIsDirty = false;
  bool m_hasColors = false;
  float m_RotateX = 0, m_RotateY = 0;
};

}  // namespace quillomar
