/*
 * Turns the press, movement and release of the pointer into touch messages, all sharing one event
 * record. Down starts the record with the pressed object, Move and Up refresh the position and the
 * object under the finger, and Up empties it. SendTouchMessage picks who receives it.
 */
#include "interaction/sprite_layer_input_manager.h"

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "shell/loading/input_util.h"

namespace quillomar {

void SpriteLayerInputManager::Tick() {
  // A touch that began off the UI skips the UI test, so sliding onto a button loses neither its
  // movement nor its release.
  const bool followsOverUI = m_isTouchDown && isCheckMoveOnUI;
  if (isCheckOnUI && !followsOverUI && InputUtil::CheckMouseOnUI()) return;
  if (input::touchCount() > 1) return;

  if (input::pointerWentDown()) {
    m_isTouchDown = true;
    Down();
  } else if (m_isTouchDown && input::pointerWentUp()) {
    m_isTouchDown = false;
    Up();
  }
  if (m_isTouchDown && input::pointerHeld()) Move();
}

void SpriteLayerInputManager::Down() {
  m_touchTimeDelta = clock::realTime();
  m_event = {};
  m_event.pressPosition = m_event.position = PointerInWorld();
  m_touchTarget = ColliderAt(m_event.position);
  // A press on nothing sends no OnDown, yet the touch is followed and may end in OnClickNone.
  if (!m_touchTarget) return;
  m_event.pressObject = m_touchTarget->object();
  SendTouchMessage("OnDown");
}

void SpriteLayerInputManager::Move() {
  const Vec3 point = PointerInWorld();
  m_event.detal = point - m_event.position;
  m_event.position = point;
  m_event.pointerOnObject = ObjectAt(point);
  SendTouchMessage("OnMove");
}

void SpriteLayerInputManager::Up() {
  m_event.position = PointerInWorld();
  const Ref<Object> under = ObjectAt(m_event.position);
  const bool tapped = !input::pointerCancelled() &&
                      clock::realTime() - m_touchTimeDelta < clickDelta - clock::kSlack;
  const float distance = glm::distance(m_event.pressPosition, m_event.position);
  if (under) {
    m_event.pointerOnObject = under;
    // Pressing one object and releasing over another is no click, and neither is going from an
    // object to empty space.
    const bool same = under == m_event.pressObject;
    if (tapped && same && distance < clickMoveValid) SendTouchMessage("OnClick");
  } else {
    const bool none = !m_event.pressObject;
    if (tapped && none && distance < clickNoneMoveValid) SendTouchMessage("OnClickNone");
    m_event.pointerOnObject = {};
  }
  // Follows any click and precedes the reset, so receivers still get the full record.
  SendTouchMessage("OnUp");
  m_event = {};
  m_touchTarget = {};
}

void SpriteLayerInputManager::SendTouchMessage(std::string_view message) {
  if (messageReceiver) {
    messageReceiver->SendMessage(message, m_event);
    return;
  }
  if (m_event.pointerOnObject) m_event.pointerOnObject->SendMessage(message, m_event);
  // Press A and slide over B, and both are told; over A itself, A is told just once. On OnDown
  // nothing is set as under the finger yet, so this branch delivers it.
  if (m_event.pressObject && m_event.pressObject != m_event.pointerOnObject) {
    m_event.pressObject->SendMessage(message, m_event);
  }
}

Vec3 SpriteLayerInputManager::PointerInWorld() const {
  return (raycastCamera ? raycastCamera : Camera::main())->ScreenToWorld(input::pointerPosition());
}

Ref<Collider> SpriteLayerInputManager::ColliderAt(Vec3 point) const {
  const Colliders hits = physics::OverlapPoint(point, {layerMask});
  return hits.empty() ? Ref<Collider>() : hits.front();
}

Ref<Object> SpriteLayerInputManager::ObjectAt(Vec3 point) const {
  const Ref<Collider> collider = ColliderAt(point);
  return collider ? collider->object() : Ref<Object>();
}

}  // namespace quillomar
