/*
 * Slides a tray in and out and fills its image slots with pictures that tumble in from elsewhere.
 * A slot's sprite is the only record of whether it is taken, so ClearAllSprite frees slots simply
 * by emptying them. Show activates the tray before it slides, and Hide deactivates it only once it
 * has slid out.
 */
#include "tools/props/tweezer_plate.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kJumpHeight = 30;

// The tray's running tween is stopped first; otherwise a Show during a Hide would leave two tweens
// pulling at the same x.
Tween Slide(Ref<Object> tray, int x, Ease ease) {
  tween::Stop(tray);
  return tween::AnchoredMoveX(tray, static_cast<float>(x), kSeconds).Eased(ease);
}

}  // namespace

void TweezerPlate::Show(Callback callback) {
  AudioManager::Instance()->PlaySoundEffect("UI/tray_in");
  object()->SetActive(true);
  Slide(object(), endPosX, Ease::OutBack).OnComplete(std::move(callback));
}

void TweezerPlate::Hide(Callback callback) {
  AudioManager::Instance()->PlaySoundEffect("UI/tray_out");
  // The callback runs while the tray is still active. It might destroy the tray, so the reference
  // is tested after it and not before.
  Slide(object(), startPosX, Ease::InBack).OnComplete([tray = object(), callback] {
    if (callback) callback();
    if (tray) tray->SetActive(false);
  });
}

void TweezerPlate::AddToPlateAndHide(Ref<Object> rect, Callback callback) {
  // The new parent comes first, because the move to {0, 0} is meant in the tray's own space, and
  // so that the piece rides along when the tray leaves.
  rect->SetParent(object());
  // The tray may be gone by the time the piece arrives, hence the test of self. In that case the
  // callback is not called.
  tween::AnchoredMove(rect, {0, 0}, kSeconds).OnComplete([self = Ref(this), callback] {
    if (self) self->Hide(callback);
  });
}

std::vector<Ref<Image>> TweezerPlate::slots() const {
  std::vector<Ref<Image>> images = object()->GetAllInChildren<Image>();
  // The search also yields the tray's own image, which must not be taken for a slot.
  std::erase(images, object()->Get<Image>());
  return images;
}

void TweezerPlate::AddSpriteToPlate(Vec3 position, SpritePtr spr) {
  const std::vector<Ref<Image>> all = slots();
  const auto found = std::ranges::find_if(all, [](Ref<Image> image) { return !image->sprite; });
  if (found == all.end()) return;

  const Ref<Image> slot = *found;
  slot->sprite = std::move(spr);
  slot->color = kWhite;
  // The slot itself is put where the picture came from, and then jumps to a random spot near its
  // anchor, so that several pictures do not lie in neat rows.
  slot->object()->SetPosition(position);
  slot->SetNativeSize();
  const int x = random::Int(-30, 30);
  const int y = random::Int(-10, 20);
  tween::AnchoredJump(slot, Vec2(x, y), kJumpHeight, 1, kSeconds);
  tween::Rotate(slot, {0, 0, 360}, kSeconds).Relative();
}

void TweezerPlate::AddImageToPlate(Ref<Image> img) {
  AddSpriteToPlate(img->object()->position(), img->sprite);
}

void TweezerPlate::AddSpriteRendererToPlate(Ref<SpriteRenderer> render) {
  AddSpriteToPlate(render->object()->position(), render->sprite);
}

void TweezerPlate::ClearAllSprite() {
  for (const Ref<Image>& slot : slots()) {
    slot->color = kClear;
    slot->sprite = nullptr;
  }
}

}  // namespace quillomar
