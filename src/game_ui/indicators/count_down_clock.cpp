/*
 * Plays the countdown as a chain. Show and Created prepare a hidden clock, StartAnimation runs
 * Appear, and the end of the "2work" animation starts Disappear, which raises OnCountDownDone.
 * Background music is silent from the end of Appear until Disappear begins.
 */
#include "game_ui/indicators/count_down_clock.h"

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/modal_dialog.h"

namespace quillomar {

Ref<CountDownClock> CountDownClock::Show() {
  return PlaceOnCanvas("CountDownClock", scene::FindWithTag("Canvas"))->Get<CountDownClock>();
}

void CountDownClock::Created() {
  clockArmature = object()->GetInChildren<Skeleton>();
  // Scale 0 and a clear mask keep everything hidden until Appear runs.
  clockArmature->object()->localScale = Vec3(0);
  clockArmature->Play("1standby");
  bgMask = object()->Find("Mask")->Get<Image>();
  bgMask->color.a = 0;
}

Routine CountDownClock::Appear() {
  co_await tween::Fade(bgMask, 0.6f, 0.5f);
  co_await tween::Scale(clockArmature, 100.f, 0.5f).Eased(Ease::OutBack);
  clockArmature->PlayOnce("2work", [self = Ref(this)] { self->OnClockCountAnimationDone(); });
  AudioManager::Instance()->PlayMusic("clock", 1, true, false);
  AudioManager::Instance()->SetBgMusicVolume(0);
}

Routine CountDownClock::Disappear() {
  AudioManager::Instance()->SetBgMusicVolume(1);
  AudioManager::Instance()->StopMusicByPath("clock");
  co_await tween::Scale(clockArmature, 0.f, 0.5f).Eased(Ease::InBack);
  // Not awaited, so listeners hear of the end while the mask is still fading.
  tween::Fade(bgMask, 0, 0.5f);
  OnCountDownDone.Raise(this);
}

}  // namespace quillomar
