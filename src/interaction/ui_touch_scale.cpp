/*
 * Answers presses and clicks on a piece of the UI with events, a sound and a scale animation, once
 * CheckEnable agrees. Started looks up the button and toggle that CheckEnable then consults. A
 * press runs Anim, which queues its steps in one Sequence, while the sound goes with the press or
 * the click, as downPlaySound says.
 */
#include "interaction/ui_touch_scale.h"

#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {

void UITouchScale::Started() {
  if (!target) target = object();
  m_btn = target->Get<Button>();
  m_Toggle = target->Get<Toggle>();
}

bool UITouchScale::CheckEnable() const {
  const auto allows = [](const auto& control) {
    // A missing control counts as willing, so a plain picture works too.
    return !control || (control->interactable && control->enabled());
  };
  return enabled() && allows(m_Toggle) && allows(m_btn);
}

void UITouchScale::OnPointerDown(PointerEvent&) {
  if (!CheckEnable()) return;
  onTouchDown.Raise();
  if (animable) Anim();
  if (downPlaySound) PlayClickSound();
}

void UITouchScale::OnPointerUp(PointerEvent&) {
  if (CheckEnable()) onTouchUp.Raise();
}

void UITouchScale::OnPointerClick(PointerEvent&) {
  if (!CheckEnable()) return;
  if (!downPlaySound) PlayClickSound();
  onTouchClick.Raise();
}

void UITouchScale::Anim() {
  const Ref<Object> shape = target ? target : object();
  const Sequence steps(shape);
  if (onlyScale) {
    steps.Append(tween::Scale(shape, baseScale * (1 + changeScale), during / 2))
        .Append(tween::Scale(shape, baseScale, during / 2));
    return;
  }
  // Wide and low, then narrow and tall. A mirrored picture widens towards the negative.
  const bool mirrored = baseScale.x * baseScale.y <= 0;
  // With a change of 0.14, a base of (0.8, 0.8) goes to (0.94, 0.66) and then (0.66, 0.94). A
  // mirrored (-0.8, 0.8) starts with (-0.94, 0.66).
  const Vec3 squash{mirrored ? -changeScale : changeScale, -changeScale, 0};
  steps.Append(tween::Scale(shape, baseScale + squash, during / 4))
      .Append(tween::Scale(shape, baseScale - squash, during / 4))
      .Append(tween::Scale(shape, baseScale, during / 3));
}

void UITouchScale::PlayClickSound() const {
  if (!clickSound.empty()) AudioManager::Instance()->PlaySoundEffect(clickSound);
}

}  // namespace quillomar
