/*
 * Flies a target between a starting place and its resting place at a chosen point of the screen.
 * Started must run first: it fixes both places in world space and moves the target to the starting
 * one. show and disAppear then tween it through FlyTo, which corrects for a parent whose layout
 * shifts meanwhile. The end of a flight raises the base class's event, which Started forwards to
 * callBack.
 */
#include "shell/effects/ui_effect.h"

#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/screen/native2d_screen_util.h"

namespace quillomar {
namespace {

/// The point of its parent that a rectangle hangs from.
Vec2 HookOf(const Object& target) {
  // The local position counts from the parent's origin and the anchored one from the hook, so 130
  // and 30 put the hook at 100.
  return Vec2(target.localPosition()) - target.anchoredPosition();
}

/// How far that point has moved, in world units.
Vec3 DriftOf(const Object& target, Vec2 hookAtStart) {
  const Ref<Object> parent = target.parent();
  // Hooks are measured in the parent's units, hence the scale: a move from 100 to 120 under a
  // scale of 0.5 is a drift of 10.
  return parent ? Vec3(HookOf(target) - hookAtStart, 0) * parent->worldScale() : Vec3(0);
}

}  // namespace

void UIEffect::Started() {
  if (!effectTarget) effectTarget = object();
  m_targetPos = getTargetPosition();
  m_appearPos = getAppearPosition(m_targetPos);
  // Taken together with the two places above, which hold for this position of the hook. Later
  // drift is measured from here.
  m_hookAtStart = HookOf(*effectTarget);
  effectTarget->SetPosition(m_appearPos);
  if (autoShow) delayShow(delay);
  OnShowEnd.Add(this, [this] { callBack.onDidShow.Raise(); });
  OnDisAppearEnd.Add(this, [this] { callBack.onDidDisappear.Raise(); });
}

Vec2 UIEffect::AnchorPosition() const {
  using Screen = Native2dScreenUtil;
  // clang-format off
  switch (targetType) {
    case TargetType::CENTER:       return Screen::GetScreenCenter();
    case TargetType::TOP:          return Screen::GetScreenTopCenter();
    case TargetType::BOTTOM:       return Screen::GetScreenBottomCenter();
    case TargetType::LEFT:         return Screen::GetScreenMiddleLeft();
    case TargetType::RIGHT:        return Screen::GetScreenMiddleRight();
    case TargetType::TOP_LEFT:     return Screen::GetScreenTopLeft();
    case TargetType::TOP_RIGHT:    return Screen::GetScreenTopRight();
    case TargetType::BOTTOM_LEFT:  return Screen::GetScreenBottomLeft();
    case TargetType::BOTTOM_RIGHT: return Screen::GetScreenBottomRight();
    default:                       return effectTarget->position();
  }
  // clang-format on
}

Vec3 UIEffect::getTargetPosition() const {
  const Ref<Object> parent = object()->parent();
  const float scale = parent ? parent->localScale.x : 1;
  // The parent's x scale serves both axes: an offset of (100, 40) under 0.5 adds (50, 20).
  return {AnchorPosition() + targetOffset * scale, effectTarget->position().z};
}

Vec3 UIEffect::getAppearPosition(Vec3 target) const {
  // clang-format off
  switch (appearDirection) {
    case AppearDirection::Left:   return target - Vec3(appearOffset, 0, 0);
    case AppearDirection::Right:  return target + Vec3(appearOffset, 0, 0);
    case AppearDirection::Up:     return target + Vec3(0, appearOffset, 0);
    // Starts from the world's origin and makes no use of `appearOffset`.
    case AppearDirection::Center: return {0, 0, target.z};
    default:                      return target;
  }
  // clang-format on
}

Vec3 UIEffect::getDisAppearPosition(Vec3 appear, Vec3 target) const {
  if (disAppearType == DisAppearType::AppearPoint) return appear;
  // Mirrors the starting place about the resting place: from -8 with a target of -2, it leaves
  // towards 4.
  if (disAppearType == DisAppearType::OppositeAppearPoint) return 2.f * target - appear;
  // Stays where it is. FlyTo adds the drift again, so it is taken off here: at 50 with a drift of
  // 10 this gives 40, which FlyTo turns back into 50.
  return effectTarget->position() - DriftOf(*effectTarget, m_hookAtStart);
}

Tween UIEffect::FlyTo(Vec3 place, float seconds) const {
  const Ref<Object> target = effectTarget;
  // Worked out anew at each read and write, so a layout change in the middle of a flight is
  // followed too. The tween itself sees positions without drift.
  const auto drift = [target, hook = m_hookAtStart] { return DriftOf(*target, hook); };
  const auto get = [=] { return target->position() - drift(); };
  const auto set = [=](Vec3 position) { target->SetPosition(position + drift()); };
  return tween::Value(target, get, set, place, seconds);
}

void UIEffect::show() {
  AudioManager::Instance()->PlaySoundEffect(showSound);
  const Callback arrived = [self = Ref(this)] {
    if (self) self->showEnd();
  };
  const Tween flight = FlyTo(m_targetPos, tweenTime);
  if (!showMoveBackEffect) {
    flight.OnComplete(arrived);
    return;
  }
  // A tenth of the way too far: from 0 to a target of 10 the flight goes on to 11, then comes back
  // to 10.
  const Vec3 beyond = m_targetPos + 0.1f * (m_targetPos - m_appearPos);
  Sequence(effectTarget)
      .Append(flight.Eased(easeShow))
      .Append(FlyTo(beyond, 0.2f))
      .Append(FlyTo(m_targetPos, 0.1f))
      .OnComplete(arrived);
}

void UIEffect::disAppear() {
  AudioManager::Instance()->PlaySoundEffect(disappearSound);
  FlyTo(getDisAppearPosition(m_appearPos, m_targetPos), tweenTimeDisappear)
      .Eased(easeDisappear)
      .OnComplete([self = Ref(this)] {
        if (!self) return;
        // Set before the event is raised, so listeners find the target in its final state.
        if (self->disAppearAffterEffect) self->effectTarget->SetActive(self->disappearActive);
        self->disAppearEnd();
      });
}

}  // namespace quillomar
