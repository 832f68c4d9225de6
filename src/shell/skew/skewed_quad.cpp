/*
 * Shapes a four-cornered mesh from the sprite's size, the pivot, the skews and the object's
 * rotation. ApplySettings passes the settings through their setters, where comparison with the
 * shadows also catches direct writes, and then moves the corners at most once. A changed sprite
 * rebuilds positions and texture coordinates immediately.
 */
#include "shell/skew/skewed_quad.h"

#include <array>
#include <cmath>

namespace quillomar {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};
constexpr float kMostSkew = 2;
constexpr float kTaper = 0.05f;

}  // namespace

void SkewedQuad::SetSprite(SpritePtr sprite) {
  if (!Change(m_Sprite, __Sprite, std::move(sprite))) return;
  OnSpriteChanged();
  UpdateMeshAndUV();
}

void SkewedQuad::Skew(float& setting, float& shadow, float skew) {
  if (std::abs(skew) <= kMostSkew) Reshape(setting, shadow, skew);
}

void SkewedQuad::UpdateMeshAndUV() {
  if (!m_Mesh) {
    m_Mesh = std::make_shared<Mesh>();
    m_Mesh->vertices.resize(kCorners.size());
    m_Mesh->indices = {0, 1, 2, 2, 3, 0};
  }
  UpdateVertex();
  if (!m_Sprite) return;
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    // The sprite may be part of a larger texture: pixels 64 to 128 of 256 become 0.25 to 0.5.
    const Vec2 pixel = m_Sprite->rect.min() + kCorners[i] * size();
    m_Mesh->vertices[i].uv = pixel / m_Sprite->texture->size();
  }
}

void SkewedQuad::UpdateVertex() {
  if (!m_Mesh) return;
  const Vec2 extent = size() * m_unitsPerPixel;
  const Vec3 angles = localAngles();
  const Vec2 lean{-std::sin(Radians(angles.x)), std::sin(Radians(angles.y))};
  const Vec2 taper = m_RotatePerspective ? kTaper * m_PerspectiveRange * lean : Vec2(0);
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    // Measured from the pivot as a share of the size. With a central pivot, a skewX of 1 moves the
    // top corners right by half the width and the bottom ones left by as much.
    const Vec2 arm = kCorners[i] - m_Pivot;
    // By the shadows, which never take a skew that is out of range.
    const Vec2 shear{__skiewX * arm.y, __skewY * arm.x};
    // Neighbouring corners move in opposite directions. At 30 degrees about y and a range of 1,
    // the right edge grows by 0.025 of the height at each end and the left edge shrinks likewise.
    const float side = kCorners[i].x == kCorners[i].y ? 1 : -1;
    m_Mesh->vertices[i].position = (arm + shear + side * taper) * extent;
  }
}

void SkewedQuad::RememberRotation() {
  m_RotateX = localAngles().x;
  m_RotateY = localAngles().y;
}

void SkewedQuad::ApplySettings() {
  SetSprite(m_Sprite);
  SetSkewX(m_skewX);
  SetSkewY(m_skewY);
  SetPivot(m_Pivot);
  SetRotatePerspective(m_RotatePerspective);
  if (m_RotatePerspective) {
    SetPerspectiveRange(m_PerspectiveRange);
    // The rotation affects the corners only through the taper, so it is compared only here.
    if (Vec2(localAngles()) != Vec2(m_RotateX, m_RotateY)) m_VertexIsDirty = true;
    RememberRotation();
  }
  if (std::exchange(m_VertexIsDirty, false)) UpdateVertex();
}

void SkewedQuad::Paint(Color color) {
  if (!m_Mesh) return;
  const Color shown = std::exchange(m_hasColors, true) ? color : kWhite;
  for (Vertex& vertex : m_Mesh->vertices) vertex.color = shown;
}

}  // namespace quillomar
