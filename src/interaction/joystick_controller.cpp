/*
 * Turns the pointer's place into a knob position within a circle and reports it as coordinates.
 * Press and drag share GetJoystickOffset, which moves the knob; Coordinates then reads it back, so
 * the knob itself holds the state. `_returnHandle` decides whether Tick may move it: a press
 * clears it and a release sets it.
 */
#include "interaction/joystick_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quillomar {

void JoystickController::Started() {
  // A knob that the scene placed off centre glides home at the start.
  _returnHandle = true;
  object()->pivot = {0.5f, 0.5f};
  handle->SetParent(object());
  _canvas = object()->GetInParents<Canvas>()->object();
}

Vec2 JoystickController::Coordinates() const {
  const Vec2 offset = handle->anchoredPosition();
  // Inside the circle the radius divides, outside it the length does. With radius 50, (30, 40)
  // gives (0.6, 0.8) and (100, 0) gives (1, 0). Zero remains when both are zero.
  const float reach = std::max(glm::length(offset), radius);
  return reach > 0 ? offset / reach : Vec2(0);
}

Vec2 JoystickController::GetJoystickOffset(const PointerEvent& event) {
  // The knob is placed under the pointer first, so that its anchored position gives the offset in
  // the parent's units.
  handle->SetPosition(ui::ScreenToPlane(*_canvas, event.position));
  const Vec2 offset = handle->anchoredPosition();
  if (glm::length(offset) > radius) handle->SetAnchoredPosition(glm::normalize(offset) * radius);
  return handle->anchoredPosition();
}

void JoystickController::OnPointerDown(PointerEvent& event) {
  // Otherwise Tick would pull the knob away from a finger that rests.
  _returnHandle = false;
  handle->SetAnchoredPosition(GetJoystickOffset(event));
  ShowKnob(pressedColor, pressedScale);
  OnStartJoystickMovement.Raise(this, Coordinates());
}

void JoystickController::OnDrag(PointerEvent& event) {
  handle->SetAnchoredPosition(GetJoystickOffset(event));
  _isDragging = true;
  OnJoystickMovement.Raise(this, Coordinates());
}

void JoystickController::OnPointerUp(PointerEvent&) {
  ShowKnob(kWhite, 1);
  _returnHandle = true;
  _isDragging = false;
  OnEndJoystickMovement.Raise(this);
}

void JoystickController::ShowKnob(Color color, float scale) {
  handle->Get<Image>()->color = color;
  handle->localScale = {scale, scale, 1};
}

void JoystickController::Tick() {
  if (!_returnHandle) return;
  const Vec2 offset = handle->anchoredPosition();
  if (glm::length(offset) > std::numeric_limits<float>::epsilon()) {
    // Takes a share of what is left, so the knob slows as it nears home: at speed 30 and 60 frames
    // a second it halves, 50, 25, 12.5. No movement event is raised on the way, though Coordinates
    // changes.
    handle->SetAnchoredPosition(offset - offset * autoReturnSpeed * clock::deltaTime());
  } else {
    _returnHandle = false;
  }
}

}  // namespace quillomar
