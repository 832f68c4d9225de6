/*
 * Short helpers that the level's steps are written in: sounds, sparkles, hand tips, input
 * blocking, and the locking and moving of tools. Many reach the shared LevelPageManager, so it
 * must exist before they are called. Those that take an item expect the component they use on it,
 * a BaseTool for locking and a UIDrag for dragging and flying home. The routines are meant to be
 * awaited, so that a step goes on only when the motion is over.
 */
#include "level/habits.h"

#include <memory>

#include "engine/animation/emitter.h"
#include "engine/core/random.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/ui_drag.h"
#include "level/game_view_controller.h"
#include "level/level_page_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"
#include "tools/base_tool.h"

namespace quillomar::Level1 {

Ref<GameUIController> ui() { return LevelPageManager::Instance()->uiController; }
Ref<SpriteRenderer> SpriteOf(ObjectOf object) { return object->Get<SpriteRenderer>(); }
Ref<Image> ImageOf(ObjectOf object) { return object->Get<Image>(); }

void ShowFrame(ObjectOf object, int frame) {
  object->Get<DisplaySpriteFrames>()->displayIndex = frame;
}

void Play(const std::string& sound, float delay) {
  AudioManager::Instance()->PlaySoundEffect(sound, 1, delay);
}

std::string AnyOf(std::span<const std::string> voices) {
  // The upper bound is exclusive, which keeps the index within the span; the span must not be
  // empty.
  return voices[random::Int(0, static_cast<int>(voices.size()))];
}

void Praise(float delay) {
  Play("Vo/" + AnyOf(LevelPageManager::Instance()->gameViewController->decorationSoundName), delay);
}

void SilentSparkle() {
  const Ref<Emitter> particle = LevelPageManager::Instance()->quanpingParticle;
  particle->object()->SetPosition({0, 0, 0});
  particle->Play();
}

void Sparkle() {
  SilentSparkle();
  Play("UI/shiny");
}

void SmallBurst(ObjectOf place) {
  LevelPageManager::Instance()->PlayQuanpingsmallParticleAt(place);
}

void DoneFlourish() {
  Sparkle();
  Praise();
}

void HandTip(ObjectOf from, ObjectOf to) { ui()->ShowHandTip(from->position(), to->position(), 1); }
void HideHandTip() { ui()->HideHandTip(); }
void BlockInput() { BlockLayer::Show("BlockLayer2"); }
void UnblockInput(float delay) { BlockLayer::Remove(delay); }

void Lock(ObjectOf item) { item->Get<BaseTool>()->SetDragEnable(false); }
void Unlock(ObjectOf item) { item->Get<BaseTool>()->SetDragEnable(true); }
void SwitchDrag(ObjectOf item, bool on) { item->Get<UIDrag>()->SetEnabled(on); }
void SendBack(ObjectOf item) { item->Get<UIDrag>()->BackPosition(); }

// Ends with the tool unlocked, even if it was locked before.
void ResetPress(ObjectOf item) {
  Lock(item);
  Unlock(item);
}

Routine FlyHome(Ref<Object> item) {
  const auto isHome = std::make_shared<bool>(false);
  // Listens before the flight starts, so that even an immediate arrival is noticed. The flag is
  // shared because the listener and the wait both hold it.
  item->Get<UIDrag>()->OnTweenOverActionOnce.Add(item, [isHome](auto) { *isHome = true; });
  SendBack(item);
  Wait arrival(Phase::AfterTweens, [isHome] { return *isHome; });
  co_await arrival;
}

// The tool cannot be dragged while the move runs, so the two do not fight over its position; it
// unlocks only when the move completes.
Tween Arrive(ObjectOf item, Tween move) {
  Lock(item);
  return move.OnComplete([item] { Unlock(item); });
}

Tween SlideIn(ObjectOf item, float x) { return Arrive(item, tween::LocalMoveX(item, x, 1)); }

Tween SlideOff(ObjectOf item, float x) {
  // Nothing unlocks it afterwards: a tool that is to be used again needs Unlock or Arrive.
  Lock(item);
  return tween::LocalMoveX(item, x, 1);
}

Routine Pulse(Ref<Object> target) {
  // An odd number of yoyo loops ends at the large size: up, down and up take 0.9 seconds, and the
  // last tween returns to 1 in 0.3. The target ends at scale 1, whatever it had before.
  co_await tween::Scale(target, 1.2f, 0.3f).Loops(3, Loop::Yoyo);
  co_await tween::Scale(target, 1, 0.3f);
}

}  // namespace quillomar::Level1
