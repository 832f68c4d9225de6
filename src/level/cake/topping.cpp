/*
 * Drag events from the SpriteDrag on the same object drive a topping: the first records the
 * pointer's x, each later one runs Carry, and the last runs Drop. Carry and Drop both ask
 * IsOnCake, which tests the object's position alone, not its outline. A drop on the cake ends
 * there at full size; elsewhere m_fate picks between return and removal.
 */
#include "level/cake/topping.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "interaction/sprite_drag.h"
#include "level/habits.h"

namespace quillomar::Level1 {

void Topping::Created() {
  const Ref<SpriteDrag> drag = object()->Get<SpriteDrag>();
  drag->OnBeginDragAction.Add(this, [this](auto) { m_lastPointerX = input::pointerPosition().x; });
  drag->OnDragAction.Add(this, [this](auto) { Carry(); });
  drag->OnEndDragAction.Add(this, [this](auto) { Drop(); });
}

bool Topping::IsOnCake() const {
  return !physics::OverlapPoint(object()->position(), {MaskOf("captrueCheack")}).empty();
}

void Topping::Carry() {
  const Ref<SpriteRenderer> sprite = SpriteOf(this);
  const float x = input::pointerPosition().x;
  // Going from 300 to 290 gives -10, which flips the sprite; a move of 0.01 or less keeps its
  // facing.
  const float moved = x - std::exchange(m_lastPointerX, x);
  if (std::abs(moved) > 0.01f) sprite->flipX = moved < 0;

  if (IsOnCake()) {
    object()->localScale = Vec3(1);
    sprite->color = kWhite;
  } else {
    // The frame count serves as radians, so over successive frames the added sines nearly cancel
    // and the scale stays within about 0.21 of where it began.
    const float wobble = 0.1f * std::sin(static_cast<float>(clock::frameCount()));
    object()->localScale += Vec3(wobble, wobble, 0);
    sprite->color = kGrey;
  }
}

void Topping::Drop() {
  // The drag would ease back to the scale at which it began, which is too small for a sticker that
  // was snatched up as it popped in.
  tween::Stop(object());
  object()->localScale = Vec3(1);
  if (IsOnCake()) return;

  if (m_fate == WhenDroppedOutside::ComeBack) {
    object()->SetPosition({0, 0, -5});
    SpriteOf(this)->color = kWhite;
  } else {
    // Without its SpriteDrag the object cannot be picked up again while it shrinks.
    Destroy(object()->Get<SpriteDrag>());
    tween::Scale(this, 0, 1).Eased(Ease::InBack).OnComplete([gone = object()] { Destroy(gone); });
  }
}

}  // namespace quillomar::Level1
