#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// What USprite and USpriteUI share: a sprite on four corners, which can be sheared along both axes
/// and which taper, as if in perspective, when the object turns about x or y.
///
/// Scenes and tweens may write the settings directly. Each has a shadow of the value applied last,
/// by which the end of the frame finds what has changed. Only SetSprite shows at once.
class SkewedQuad {
 public:
  virtual ~SkewedQuad() = default;

  SpritePtr m_Sprite;
  /// Held within 0 to 1.
  Vec2 m_Pivot{0.5f, 0.5f};
  /// A skew outside -2 to 2 is ignored.
  float m_skewX = 0, m_skewY = 0;
  bool m_RotatePerspective = true;
  float m_PerspectiveRange = 1;

  SpritePtr sprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite);
  /// In pixels.
  Vec2 size() const { return m_Sprite ? m_Sprite->rect.size() : Vec2(0); }
  Vec2 pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot) { Reshape(m_Pivot, __m_Pivot, glm::clamp(pivot, 0.f, 1.f)); }
  float skewX() const { return m_skewX; }
  void SetSkewX(float skew) { Skew(m_skewX, __skiewX, skew); }
  float skewY() const { return m_skewY; }
  void SetSkewY(float skew) { Skew(m_skewY, __skewY, skew); }
  bool rotatePerspective() const { return m_RotatePerspective; }
  void SetRotatePerspective(bool on) { Reshape(m_RotatePerspective, __RotatePerspective, on); }
  float perspectiveRange() const { return m_PerspectiveRange; }
  void SetPerspectiveRange(float range) { Reshape(m_PerspectiveRange, __PerspectiveRange, range); }

  /// Null until there has been a sprite. Its corners go clockwise from the top right.
  std::shared_ptr<Mesh> mesh() const { return m_Mesh; }
  virtual void UpdateMeshAndUV();
  void UpdateVertex();

 protected:
  explicit SkewedQuad(float unitsPerPixel) : m_unitsPerPixel(unitsPerPixel) {}

  /// Gives a setting and its shadow the value, and answers whether either had another.
  template <class T>
  static bool Change(T& setting, T& shadow, T value) {
    const bool differs = setting != value || shadow != value;
    setting = shadow = value;
    return differs;
  }

  virtual Vec3 localAngles() const = 0;
  virtual void OnSpriteChanged() = 0;

  void RememberRotation();
  /// Applies the settings, and moves the corners if one of them or the rotation has changed.
  void ApplySettings();
  /// A new mesh takes white from the first call, and the colour from those after it.
  void Paint(Color color);

 private:
  template <class T>
  void Reshape(T& setting, T& shadow, T value) {
    if (Change(setting, shadow, value)) m_VertexIsDirty = true;
  }
  void Skew(float& setting, float& shadow, float skew);

  SpritePtr __Sprite;
  Vec2 __m_Pivot = m_Pivot;
  float __skiewX = m_skewX, __skewY = m_skewY;
  bool __RotatePerspective = m_RotatePerspective;
  float __PerspectiveRange = m_PerspectiveRange;

  float m_unitsPerPixel;
  std::shared_ptr<Mesh> m_Mesh;
  bool m_VertexIsDirty = false;
  bool m_hasColors = false;
  float m_RotateX = 0, m_RotateY = 0;
};

}  // namespace quillomar
