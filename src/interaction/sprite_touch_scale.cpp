/*
 * Tweens the sprite up when its collider is pressed and back on a release anywhere: a base of 1
 * with scale 0.1 grows to 1.1.
 */
#include "interaction/sprite_touch_scale.h"

#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "interaction/pointer_hits.h"

namespace quillomar {

void SpriteTouchScale::Tick() {
  if (input::pointerWentUp()) Relax();
  if (input::pointerWentDown() && IsTopmostUnderPointer(object()->Get<Collider>())) {
    m_isDown = true;
    tween::Scale(this, baseScale * (1 + scale), during);
  }
}

void SpriteTouchScale::Relax() {
  // Clearing the flag while reading it makes repeated calls start no further tween.
  if (std::exchange(m_isDown, false)) tween::Scale(this, baseScale, during);
}

}  // namespace quillomar
