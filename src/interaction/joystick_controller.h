#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

/// A joystick on the canvas: a knob that follows the finger within a ring, and glides home.
class JoystickController : public Component, public PressHandler, public DragHandler {
 public:
  /// The knob, which has an image.
  Ref<Object> handle;
  /// The share of the way home that the knob covers in a second.
  float autoReturnSpeed = 30;
  /// In canvas units.
  float radius = 50;
  Color pressedColor = kWhite;
  float pressedScale = 1;

  /// With the coordinates.
  Event<Ref<JoystickController>, Vec2> OnStartJoystickMovement, OnJoystickMovement;
  Event<Ref<JoystickController>> OnEndJoystickMovement;

  bool IsDragging() const { return _isDragging; }
  /// Where the knob is, within the unit disc.
  Vec2 Coordinates() const;
  float MoveValue() const { return glm::length(Coordinates()); }
  /// Puts the knob as near to the pointer as the ring allows, and answers where that is.
  Vec2 GetJoystickOffset(const PointerEvent& event);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  void Started() override;
  void Tick() override;

 private:
  void ShowKnob(Color color, float scale);

  bool _returnHandle = false;
  Ref<Object> _canvas;
  bool _isDragging = false;
};

}  // namespace quillomar
