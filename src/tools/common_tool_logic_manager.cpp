/*
 * Carries out the work of a dragged tool on its current target: tugging, combing, rubbing out or
 * in, or travelling there to play an animation. The first four take one step per call, kept in a
 * HandleTarget or in the slot's alpha, until a threshold is passed. Then the target is removed
 * from the tool, and removing the last one sends the tool home and reports to the caller's
 * callback. The travelling handlers run on tweens and callbacks instead, and remove no target.
 */
#include "tools/common_tool_logic_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/pages/game_page_manager.h"
#include "tools/handle_target.h"
#include "tools/tool_progress.h"

namespace quillomar {
namespace {

using Tool = CommonToolLogicManager::Tool;

constexpr float kHookedOff = 0.99f;
constexpr float kCombStep = 0.01f;
constexpr float kCombed = 2;
// Two hundred float steps fall a hair short of 2.
constexpr float kCombSlack = 1e-4f;
// An opaque slot has 1 - 0.3 = 0.7 of alpha to lose before it counts as erased, so this and
// kErasedShare must change together.
constexpr float kErasedAlpha = 0.3f;
constexpr float kErasedShare = 0.7f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr float kCarrySeconds = 0.2f;

Ref<Object> TargetOf(Tool tool) {
  return tool->currentCollider() ? tool->currentCollider()->object() : nullptr;
}

Ref<Slot> SlotOf(Ref<Object> target) { return target->parent()->Get<Slot>(); }

void HideArrows(Ref<Object> target) {
  for (const char* name : {"Arrow", "UIArrow"}) {
    if (const Ref<Object> arrow = target->Find(name)) arrow->SetActive(false);
  }
}

/// Adds to the tool's progress, of which `perTarget` is one target's worth, and shows it until the
/// drag ends.
void AdvanceTool(Tool tool, float delta, float perTarget) {
  // The flag on the tool's own HandleTarget stays set, so the hiding listener is added once and
  // not at every step. With 4 targets at 0.7 each the total is 2.8, and a sum of 1.4 shows as 0.5.
  const Ref<HandleTarget> work = tool->object()->GetOrAdd<HandleTarget>();
  if (!std::exchange(work->userBool, true)) tool->onToolEnd.Add(tool, tool_progress::Hide);
  work->userFloat += delta;
  const float total = static_cast<float>(tool->totalColliderCount) * perTarget;
  tool_progress::Show(tool->name(), work->userFloat / total);
}

void Celebrate(Vec3 position) {
  GamePageManager::gamePageInstance->PlayQuanpingsmallParticleAt(position);
}

void SendHome(Tool tool, Callback arrived) {
  // Listening comes first, because a tool may be home at once.
  tool->drager()->OnTweenOverActionOnce.Add(tool, [arrived](Ref<UIDrag>) { arrived(); });
  tool->drager()->BackPosition();
}

// The position is read before the removal, which may destroy the target. Each finished target is
// celebrated on the spot, but finishTool runs only when it was the last.
void FinishTarget(Tool tool, Callback done, bool destroy) {
  const Vec3 position = TargetOf(tool)->position();
  const auto finishTool = [=] {
    tool->StopSounds();
    SendHome(tool, done);
  };
  tool->RemoveCurrentCollider(finishTool, destroy);
  Celebrate(position);
}

// All three ways end after 0.5 seconds, as 0.4 + 0.1 or 0.3 + 0.2, together with the fall in
// DropCopyOf, which destroys the piece on completion. If kDropSeconds changes, these times must
// follow.
Tween FadeAway(Ref<Object> piece) {
  if (const auto frame = piece->Get<Slot>()) return tween::Tint(frame, kClear, 0.1f).Delayed(0.4f);
  if (const auto sprite = piece->Get<SpriteRenderer>()) {
    return tween::Fade(sprite, 0, 0.1f).Delayed(0.4f);
  }
  return tween::Scale(piece, 0, 0.2f).Delayed(0.3f);
}

void DropCopyOf(Ref<Object> part) {
  const Ref<Object> piece = part->Copy(part->parent());
  tween::Rotate(piece, {0, 0, 360}, kDropSeconds).Relative();
  tween::Jump(piece, piece->position() - Vec3(0, 0.5f, 0), 1, 1, kDropSeconds);
  FadeAway(piece).OnComplete([piece] { Destroy(piece); });
}

}  // namespace

Ref<CommonToolLogicManager> CommonToolLogicManager::Instance() {
  if (!m_instance) m_instance = Object::Create("")->Add<CommonToolLogicManager>();
  return m_instance;
}

void CommonToolLogicManager::Created() {
  // A second instance destroys its own object and leaves the first in charge.
  if (m_instance && m_instance.get() != this) return Destroy(object());
  object()->name = "[CommonToolLogicManager]";
  object()->persistent = true;
  m_instance = this;
}

void CommonToolLogicManager::HandleHookTool(Tool tool, Callback doneCallback, float delta) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  HideArrows(target);
  const Ref<HandleTarget> work = target->GetOrAdd<HandleTarget>();
  const Ref<Object> holder = target->parent();
  const Vec3 position = target->position();

  // The target's flag is set while a shake runs, so calls that come meanwhile neither restart the
  // shake nor repeat the sound. The target may be destroyed before the shake ends, hence the test
  // of the handle.
  if (!std::exchange(work->userBool, true)) {
    tween::Shake(holder->child(0), 0.2f, {0.2f, 0.1f}, 30, 90).OnComplete([work] {
      if (work) work->userBool = false;
    });
    AudioManager::Instance()->PlaySoundEffect("clip");
  }
  work->userFloat += delta;
  AdvanceTool(tool, delta, 1);
  // With a delta of 0.25 the sum reaches 1 at the fourth call and the part comes off; the first
  // three only tug.
  if (work->userFloat <= kHookedOff) return;

  DropCopyOf(holder->Find(holder->name));
  const Ref<Slot> slot = target->GetInParents<Slot>();
  slot->color = kClear;
  slot->SetDisplayIndex(-1);
  const auto finishTool = [=] {
    SendHome(tool, doneCallback);
    Celebrate(position);
    tool_progress::Hide();
  };
  tool->RemoveCurrentCollider(finishTool, true);
}

void CommonToolLogicManager::HandleCombHair(Tool tool, Callback doneCallback) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  HideArrows(target);
  // Rounding picks the picture: 0.3 gives 0, 0.8 gives 1 and 1.7 gives 2. The progress shown is
  // this target's alone, so 0.5 shows as a quarter.
  const float progress = target->GetOrAdd<HandleTarget>()->userFloat += kCombStep;
  SlotOf(target)->SetDisplayIndex(static_cast<int>(std::lrint(progress)));
  tool_progress::Show(tool->name(), progress / kCombed);
  if (progress < kCombed - kCombSlack) return;
  tween::Tint(SlotOf(target), kClear, kFadeSeconds);
  FinishTarget(tool, doneCallback, true);
}

void CommonToolLogicManager::HandleEraseSlot(Tool tool, Callback doneCallback, float delta,
                                             bool destoryCollider) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  HideArrows(target);
  AdvanceTool(tool, delta, kErasedShare);
  const Ref<Slot> slot = SlotOf(target);
  // With a delta of 0.25, alpha goes from 1 to 0.75 and 0.5. The third call would leave 0.25, so
  // it fades out the rest and finishes the target.
  if (slot->color.a - delta > kErasedAlpha) {
    slot->color.a -= delta;
    return;
  }
  tween::Tint(slot, kClear, kFadeSeconds);
  FinishTarget(tool, doneCallback, destoryCollider);
}

void CommonToolLogicManager::HandleDisplaySlot(Tool tool, Callback doneCallback, float delta,
                                               bool destoryCollider) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  const Ref<Slot> slot = SlotOf(target);
  const float alpha = slot->color.a + delta;
  tool_progress::Show(tool->name() + target->name, alpha);
  if (alpha >= 1) FinishTarget(tool, doneCallback, destoryCollider);
  // The slot was fetched before FinishTarget, so this write does not need the target, which may be
  // gone by now.
  slot->color.a = std::min(alpha, 1.f);
}

void CommonToolLogicManager::HandleMoveToTarget(Tool tool, Callback arrivedCallback, float duration,
                                                Vec3 offset) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  HideArrows(target);
  tool->SetDragEnable(false);
  BlockLayer::Show("BlockLayer2");
  // The way is measured from the tip and not from the tool's origin, so that the tip lands on the
  // goal: with the tip at x = 2, the target at 5 and an offset of 1, the tool moves by 4.
  const Vec3 way = target->position() - tool->drager()->triggerPoint() + offset;
  tween::Move(tool, way, duration).Relative().OnComplete([arrivedCallback] {
    BlockLayer::Remove();
    arrivedCallback();
  });
}

void CommonToolLogicManager::HandleMoveToTargetAndPlayAnimation(Tool tool, Callback doneCallback,
                                                                std::string playAnim,
                                                                std::string standbyAnim) {
  const Ref<Object> target = TargetOf(tool);
  if (!target) return;
  const Ref<Skeleton> skeleton = tool->object()->GetInChildren<Skeleton>();
  // The target's position is captured now, because finish runs only after the journey and the
  // animation.
  const auto finish = [=, position = target->position()] {
    skeleton->Play(standbyAnim);
    Celebrate(position);
    SendHome(tool, doneCallback);
  };
  const auto play = [=] { skeleton->PlayOnce(playAnim, finish); };
  HandleMoveToTarget(tool, play, kCarrySeconds, {0, 0, 0});
}

}  // namespace quillomar
