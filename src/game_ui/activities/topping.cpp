/*
 * Makes decoration stickers and runs their drags. MakeSticker() builds the object and puts Topping
 * on it last; from then on the drag's begin, move and end events drive it. Each move turns the
 * picture to its heading and checks the area, and the drop leaves the sticker, brings it back or
 * shrinks it away.
 */
#include "game_ui/activities/topping.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "interaction/sprite_drag.h"

namespace quillomar {

Ref<SpriteRenderer> Topping::MakeSticker(Ref<Object> parent, SpritePtr picture, Vec3 place,
                                         const Rules& rules) {
  const Ref<Object> sticker = Object::Create(picture ? picture->name : "Sticker", parent);
  sticker->SetLocalPosition(place);
  sticker->localScale = Vec3(0);
  tween::Scale(sticker, rules.scale, 0.3f).Eased(Ease::OutBack);
  const Ref<SpriteRenderer> sprite = sticker->Add<SpriteRenderer>(std::move(picture));
  sprite->sortingLayer = "UI";
  sticker->Add<BoxCollider>()->isTrigger = true;

  const Ref<SpriteDrag> drag = sticker->Add<SpriteDrag>();
  drag->dragCheckUI = false;
  drag->dragOffsetZ = -1;
  drag->isDragOriginPoint = true;
  drag->dragOffset = {-0.25f, 0.25f};
  // Comes last, because Created() looks up the renderer and the drag on the same object.
  sticker->Add<Topping>(rules);
  return sprite;
}

void Topping::Created() {
  m_sprite = object()->Get<SpriteRenderer>();
  const Ref<SpriteDrag> drag = object()->Get<SpriteDrag>();
  drag->OnBeginDragAction.Add(this, [this](auto) { m_lastPointerX = input::pointerPosition().x; });
  drag->OnDragAction.Add(this, [this](auto) { Carry(); });
  drag->OnEndDragAction.Add(this, [this](auto) { Drop(); });
}

// Tests the object's own position, so a sticker that overlaps the edge is inside until that point
// leaves the area.
bool Topping::IsInside() const {
  return !physics::OverlapPoint(object()->position(), {MaskOf(m_rules.area)}).empty();
}

void Topping::Carry() {
  const float x = input::pointerPosition().x;
  const float moved = x - std::exchange(m_lastPointerX, x);
  // Moves of 0.01 or less keep the old facing. From x 300 to 296, `moved` is -4 and the picture
  // flips.
  if (std::abs(moved) > 0.01f) m_sprite->flipX = moved < 0;

  if (IsInside()) {
    object()->localScale = Vec3(m_rules.scale);
    m_sprite->color = kWhite;
  } else {
    const float wobble = 0.1f * std::sin(static_cast<float>(clock::frameCount()));
    // The steps add up on x and y until the sticker is back inside, where the scale is set afresh.
    object()->localScale += Vec3(wobble, wobble, 0);
    m_sprite->color = kGrey;
  }
}

void Topping::Drop() {
  // The drag would ease back to the scale at which it began, which is too small for a sticker that
  // was snatched up as it popped in.
  tween::Stop(object());
  object()->localScale = Vec3(m_rules.scale);
  if (IsInside()) return;

  if (m_rules.fate == WhenDroppedOutside::ComeBack) {
    object()->SetPosition({0, 0, -5});
    m_sprite->color = kWhite;
  } else {
    // Without the drag it cannot be caught again while it shrinks.
    Destroy(object()->Get<SpriteDrag>());
    const Tween shrink = tween::Scale(this, 0, m_rules.vanishSeconds).Eased(Ease::InBack);
    shrink.OnComplete([gone = object()] { Destroy(gone); });
  }
}

}  // namespace quillomar
