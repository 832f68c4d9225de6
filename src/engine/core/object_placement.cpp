/*
 * Works out where an object lies and how large its rectangle is. World values are not stored: each
 * call walks up through m_parent, so a change to an ancestor shows at once, and the world setters
 * convert to local values first. m_offset counts from AnchorPoint(), not from the parent's origin.
 */
#include "engine/core/object.h"

namespace quillomar {

void Object::SetLocalEulerAngles(Vec3 angles) {
  m_eulerAngles = {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Vec3 Object::position() const {
  return m_parent ? m_parent->TransformPoint(localPosition()) : localPosition();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

// Adding up angles is exact for turns about one axis, which is all that a flat game has.
Vec3 Object::eulerAngles() const {
  const Vec3 sum = m_parent ? m_parent->eulerAngles() + m_eulerAngles : m_eulerAngles;
  return {WrapDegrees(sum.x), WrapDegrees(sum.y), WrapDegrees(sum.z)};
}

void Object::SetEulerAngles(Vec3 angles) {
  // With the parent at 350 and 10 wanted, -340 is wrapped to 20, and eulerAngles() adds up to 370,
  // which wraps back to 10.
  SetLocalEulerAngles(m_parent ? angles - m_parent->eulerAngles() : angles);
}

Vec3 Object::worldScale() const {
  return m_parent ? m_parent->worldScale() * localScale : localScale;
}

Affine Object::localToParent() const {
  const Affine turn = Affine::Rotation(m_eulerAngles);
  return {turn.x * localScale.x, turn.y * localScale.y, turn.z * localScale.z, localPosition()};
}

Affine Object::localToWorld() const {
  return m_parent ? m_parent->localToWorld() * localToParent() : localToParent();
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes localToWorld from the root down: the ancestors first, then this object's position, turn
  // and scale. Dot products with the turned axes reverse the rotation, so no matrix has to be
  // inverted, which a scale of 0 would make impossible.
  const Vec3 offset = (m_parent ? m_parent->InverseTransformPoint(world) : world) - localPosition();
  const Affine turn = Affine::Rotation(m_eulerAngles);
  Vec3 local{glm::dot(offset, turn.x), glm::dot(offset, turn.y), glm::dot(offset, turn.z)};
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
  }
  return local;
}

Vec2 Object::size() const {
  if (!m_parent || anchorMin == anchorMax) return sizeDelta;
  // In a parent 100 wide, anchors at 0.25 and 0.75 with a sizeDelta of -10 give 40.
  return m_parent->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Object::rect() const {
  const Vec2 extent = size();
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Vec2 Object::AnchorPoint() const {
  if (!m_parent) return {0, 0};
  // Between spread anchors, the pivot picks the point. In a parent 200 wide with its pivot at 0.5,
  // an anchor at 0 lies at -100. An anchor on the parent's pivot gives 0 without working out the
  // parent's size.
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return anchor == m_parent->pivot ? Vec2(0) : (anchor - m_parent->pivot) * m_parent->size();
}

void Object::AnchorAt(Vec2 anchor, Vec2 anchoredPosition) {
  anchorMin = anchorMax = anchor;
  SetAnchoredPosition(anchoredPosition);
}

void Object::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

}  // namespace quillomar
