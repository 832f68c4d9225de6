/*
 * Connects bus events to the hint methods while the component is enabled. Each Show method makes
 * its hint on first use, as a child of this object, keeps it in a field and moves it to the
 * requested place. The Hide methods only deactivate, so the same object serves the next call.
 */
#include "game_ui/indicators/game_indicatior.h"

#include "engine/core/event_bus.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

void ShowAt(Ref<Object> hint, Vec3 worldPosition) {
  hint->SetActive(true);
  hint->SetPosition(worldPosition);
}

}  // namespace

void GameIndicatior::Enabled() {
  bus::Listen(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
  bus::Listen(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
  // This event carries three floats and a flag, so a lambda packs the floats into the Vec3 that
  // ShowLean takes.
  bus::Listen(EVENT_SHOW_LEAN, this, [this](float x, float y, float z, bool directionRight) {
    ShowLean({x, y, z}, directionRight);
  });
  bus::Listen(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
  bus::Listen(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
  bus::Listen(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::Disabled() {
  // Must name the same events as Enabled; one left out would stay registered after disabling.
  for (const char* event : {EVENT_SHOW_TAP, EVENT_HIDE_TAP, EVENT_SHOW_LEAN, EVENT_HIDE_LEAN,
                            EVENT_SHOW_STAR, EVENT_SHOW_EAT_PARTICLE}) {
    bus::Remove(event, this);
  }
}

Ref<Object> GameIndicatior::Make(std::string_view name) const {
  const Ref<Object> hint = Instantiate(name, object());
  hint->localScale = Vec3(1);
  return hint;
}

void GameIndicatior::ShowTap(Vec3 worldPosition) {
  if (!tapIndicator) tapIndicator = Make("TapIndicator");
  ShowAt(tapIndicator, worldPosition);
}

void GameIndicatior::HideTap() {
  // Hiding before the first show is allowed and does nothing.
  if (tapIndicator) tapIndicator->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 worldPosition, bool directionRight) {
  if (!leanIndicator) leanIndicator = Make("LeanIndicator");
  ShowAt(leanIndicator, worldPosition);
  leanIndicator->SetLocalEulerAngles({0, 0, directionRight ? -10 : 10});
  tween::LocalRotate(leanIndicator, {0, 0, 20}, 0.5f)
      .Relative()
      .Eased(Ease::InOutQuad)
      .Loops(kForever, Loop::Yoyo);
  // A negative x scale mirrors the hint for the right, so one template serves both directions.
  leanIndicator->localScale.x = directionRight ? -1 : 1;
}

void GameIndicatior::HideLean() {
  if (!leanIndicator) return;
  // The swing loops forever, so it has to be stopped here; deactivating the object is a separate
  // step.
  tween::Stop(leanIndicator);
  leanIndicator->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 worldPosition) {
  // The sound plays on each call, also when the star is already showing.
  AudioManager::Instance()->PlaySoundEffect("Sounds/Magic zing");
  if (!starParticle) starParticle = Make("UGUIStar")->Get<Emitter>();
  ShowAt(starParticle->object(), worldPosition);
  starParticle->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 worldPosition) {
  // A newly made emitter skips the isPlaying test, so the first call is carried out even if the
  // template starts playing by itself.
  if (!eatParticle) {
    eatParticle = Make("EatParticle")->Get<Emitter>();
  } else if (eatParticle->isPlaying()) {
    return;
  }
  eatParticle->Clear();
  eatParticle->Play();
  eatParticle->object()->SetPosition(worldPosition);
}

}  // namespace quillomar
