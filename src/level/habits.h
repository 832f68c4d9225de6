#pragma once

#include <span>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "level/game_ui_controller.h"

/// The words that the level's steps are written in. An `item` is a tool icon.
namespace quillomar::Level1 {

/// A local x at which an icon is out of sight to the right.
constexpr float kOffStage = 700;

Ref<GameUIController> ui();
Ref<SpriteRenderer> SpriteOf(ObjectOf object);
Ref<Image> ImageOf(ObjectOf object);
/// Sets the frame of the object's DisplaySpriteFrames.
void ShowFrame(ObjectOf object, int frame);

void Play(const std::string& sound, float delay = 0);
/// One of the voices, by chance.
std::string AnyOf(std::span<const std::string> voices);
void Praise(float delay = 0);
/// The full-screen sparkle, without and with its chime.
void SilentSparkle();
void Sparkle();
/// The small sparkle, at a thing, and its chime.
void SmallBurst(ObjectOf place);
/// Sparkle and praise.
void DoneFlourish();
/// Runs the hand from one thing to the other until it is hidden.
void HandTip(ObjectOf from, ObjectOf to);
void HideHandTip();
void BlockInput();
void UnblockInput(float delay = 0);

/// Ends the item's drag, if any, and lets nobody pick it up until it is unlocked.
void Lock(ObjectOf item);
void Unlock(ObjectOf item);
/// Ends the item's drag, and leaves it free for another.
void ResetPress(ObjectOf item);
/// Enables or disables the item's drag component, by which the scene makes it wait for its turn.
void SwitchDrag(ObjectOf item, bool on);
void SendBack(ObjectOf item);
/// Sends it back and ends when it is home.
Routine FlyHome(Ref<Object> item);

// Grabbing an item would stop its tweens and make that spot its home, so one that travels is
// locked.

/// Locks the item until `move`, whose completion this takes, has ended.
Tween Arrive(ObjectOf item, Tween move);
/// To a local x, in a second.
Tween SlideIn(ObjectOf item, float x);
/// The same, and it stays locked.
Tween SlideOff(ObjectOf item, float x = kOffStage);

/// Swells to 1.2 twice and settles, in 1.2 s.
Routine Pulse(Ref<Object> target);

}  // namespace quillomar::Level1
