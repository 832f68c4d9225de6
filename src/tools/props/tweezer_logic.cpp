/*
 * Shows or clears the held picture on a single image, whose sprite and colour are always changed
 * together.
 */
#include "tools/props/tweezer_logic.h"

#include "engine/tween/tweens.h"

namespace quillomar {

void TweezerLogic::ClearItem() {
  tweezerItemImage->sprite = nullptr;
  tweezerItemImage->color = kClear;
}

void TweezerLogic::AddItem(SpritePtr spr) {
  tweezerItemImage->object()->SetActive(true);
  tweezerItemImage->sprite = std::move(spr);
  tweezerItemImage->SetNativeSize();
  tweezerItemImage->color = kWhite;
}

// The factor applies to the scale the item has now, which ClearItem does not restore: 0.5 used
// twice on a scale of 1 leaves 0.25.
void TweezerLogic::AddItem(SpritePtr spr, float scale, bool animation) {
  AddItem(std::move(spr));
  const Ref<Object> item = tweezerItemImage->object();
  tween::Scale(item, item->localScale * scale, animation ? 0.5f : 0);
}

}  // namespace quillomar
