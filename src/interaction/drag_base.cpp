/*
 * Supplies the steps from which a drag is built, leaving their order to the derived class.
 * TakeDefaults has to run first, because most steps use `dragTarget` directly. Grab then notes the
 * look that the held and resting tweens and the back effects work from, and Follow moves the
 * target frame by frame. The trigger area is queried separately, and its hits can be passed to
 * TellOthers.
 */
#include "interaction/drag_base.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace quillomar {
namespace {

constexpr float kFirstFollow = 0.3f;
constexpr float kFollowGain = 0.01f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kRestSeconds = 0.25f;

}  // namespace

void DragBase::SetCanDrag(bool canDrag) {
  m_canDrag = canDrag;
  if (!canDrag) LetGo();
}

Vec3 DragBase::triggerPoint() const { return (triggerPos ? triggerPos : target())->position(); }
Vec2 DragBase::triggerScreenPoint() const { return Camera::main()->WorldToScreen(triggerPoint()); }
Vec3 DragBase::orginToTriggerOffset() const { return target()->position() - triggerPoint(); }

void DragBase::SetDefaultRotation() {
  if (dragTarget) dragTarget->SetLocalEulerAngles(m_defaultRotation);
}

void DragBase::SetDefaultScale() {
  if (dragTarget) dragTarget->localScale = m_defaultScale;
}

void DragBase::TakeDefaults() {
  dragTarget = target();
  // Comes after `dragTarget` is settled, which it falls back on.
  if (!triggerPos) triggerPos = dragTarget;
  if (!rayCastCamera) rayCastCamera = Camera::main();
  m_cacheScale = m_defaultScale = dragTarget->localScale;
  m_cacheRotation = m_defaultRotation = dragTarget->localEulerAngles();
}

void DragBase::Grab() {
  m_dragMoveDamp = kFirstFollow;
  // A tween left running would go on changing the scale and rotation after they are noted.
  tween::Stop(dragTarget);
  m_cacheScale = dragTarget->localScale;
  m_cacheRotation = dragTarget->localEulerAngles();
}

void DragBase::TweenToHeldScale(float seconds) {
  // Built on the noted scale, not the current one, so repeated calls don't add up: a noted 2 with
  // a factor of 1.5 gives 3 every time.
  tween::Scale(dragTarget, m_cacheScale * dragChangeScale, seconds);
}

void DragBase::TweenToHeldRotation() {
  if (dragChangeRotate == 0) return;
  tween::LocalRotate(dragTarget, m_cacheRotation + Vec3(0, 0, dragChangeRotate), kTurnSeconds);
}

void DragBase::TweenToRestingLook() {
  // The turn to the held look takes 0.4 seconds and may still be running after a short drag; it
  // would work against the way back.
  tween::Stop(dragTarget);
  if (dragChangeScale != 0) tween::Scale(dragTarget, m_cacheScale, kRestSeconds);
  if (dragChangeRotate != 0) tween::LocalRotate(dragTarget, m_cacheRotation, kRestSeconds);
}

void DragBase::ShiftZ(float by) {
  if (by != 0) dragTarget->SetPosition(dragTarget->position() + Vec3(0, 0, by));
}

void DragBase::Follow(Vec3 goal) {
  if (m_dragMoveDamp < 1) m_dragMoveDamp += kFollowGain;
  // The last step can carry the share slightly past 1, which would overshoot the goal.
  dragTarget->SetPosition(Lerp(dragTarget->position(), goal, std::min(m_dragMoveDamp, 1.f)));
}

Colliders DragBase::OverlapTrigger(physics::Filter filter) const {
  const Vec2 center = triggerPoint();
  if (triggerType == TriggerType::Point) return physics::OverlapPoint(center, filter);
  if (triggerType == TriggerType::Circle) {
    return physics::OverlapCircle(center, triggerRadius, filter);
  }
  // The range is half the box, so {1, 2} covers 2 by 4, turned with the trigger. Unlike the
  // centre, the angle has no fallback for an empty `triggerPos`, so TakeDefaults must have filled
  // it.
  return physics::OverlapBox(center, triggerRange * 2.f, triggerPos->eulerAngles().z, filter);
}

void DragBase::TellOthers(const Colliders& hits, const std::string& message) const {
  for (const Ref<Collider>& hit : hits) {
    // Compared per collider, so an object with two of them among the hits gets the message twice.
    if (hit && hit->object() != object()) hit->object()->SendMessage(message, dragTarget);
  }
}

void DragBase::TweenLookHome(float seconds) {
  tween::LocalRotate(dragTarget, m_cacheRotation, seconds).Eased(tweenEase);
  tween::Scale(dragTarget, m_cacheScale, seconds).Eased(tweenEase);
}

Tween DragBase::GrowBack(float seconds) {
  dragTarget->localScale = Vec3(0);
  // Set at once, because at scale zero the jump can't be seen.
  dragTarget->SetLocalEulerAngles(m_cacheRotation);
  return tween::Scale(dragTarget, m_cacheScale, seconds).Eased(tweenEase);
}

// Shrinks for ScaleDestroy and fades for any other effect. Nothing is destroyed here; the caller
// gets the tween and can act on its end.
Tween DragBase::Vanish(DragBackEffect effect, float seconds) {
  if (effect == DragBackEffect::ScaleDestroy) {
    return tween::Scale(dragTarget, 0, seconds).Eased(tweenEase);
  }
  const Ref<AlphaGroup> group = dragTarget->GetOrAdd<AlphaGroup>();
  // The fading target should not catch touches while it can still be seen.
  group->blocksRaycasts = false;
  return tween::Field(group, &AlphaGroup::alpha, 0, seconds).Eased(tweenEase);
}

}  // namespace quillomar
