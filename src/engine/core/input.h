#pragma once

#include "engine/core/math.h"

/// Fingers, the back key and the tilt. The mouse counts as a finger, and the first finger down is
/// the pointer. A frame sees at most one press or release of it, and none is lost.
namespace quillomar::input {

// ---- What the game reads; it holds for the whole frame

/// A screen point. It stays where the pointer was last seen.
Vec2 pointerPosition();
bool pointerWentDown();
/// True in the frame of the press too.
bool pointerHeld();
bool pointerWentUp();
/// The pointer went up because the focus was lost, which is no click.
bool pointerCancelled();
/// Fingers on the screen; never more than one with multi-touch off.
int touchCount();
bool backKeyWentDown();
/// The device's acceleration in g. x grows as it leans to the right.
Vec3 acceleration();

/// With multi-touch off, fingers after the first are ignored until they lift.
void SetMultiTouch(bool enabled);

// ---- What the platform feeds in; it takes effect in the frames that follow

void Press(Vec2 screenPoint, int finger = 0);
void Move(Vec2 screenPoint, int finger = 0);
void Release(Vec2 screenPoint, int finger = 0);
void PressBackKey();
void SetAcceleration(Vec3 acceleration);
/// Components hear of it, and losing the focus lifts every finger.
void SetFocused(bool focused);

/// For the frame loop.
void BeginFrame();

}  // namespace quillomar::input
