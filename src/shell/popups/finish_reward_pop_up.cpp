/*
 * Spins the wheel to a prize drawn beforehand, makes that prize pulse and then moves it onto the
 * finishing mask. Each stage starts the next when its tween completes, and _rewardIndex carries
 * the result between them.
 */
#include "shell/popups/finish_reward_pop_up.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace quillomar {

void FinishRewardPopUp::OnClickSpin() {
  if (!enabled()) return;
  _rewardIndex = random::Int(0, 5);
  btnSpin->raycastTarget = false;
  tween::Stop(btnSpin->object());
  PlayParticles(true);
  // Six full turns and 60 degrees for each sector: index 2 turns by -(2160 + 120) = -2280, which
  // rests 120 degrees from the start.
  tween::LocalRotate(spinContent, {0, 0, -(2160 + 60 * _rewardIndex)}, 8)
      .Relative()
      .Eased(spineCurveEase)
      .OnComplete([self = Ref(this)] { self->OnSpinComplete(); });
}

void FinishRewardPopUp::PlayParticles(bool play) {
  for (const Ref<Emitter>& effect : particles) {
    if (play) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
}

void FinishRewardPopUp::OnSpinComplete() {
  const Ref<Object> prize = content->child(_rewardIndex);
  Sequence(prize)
      .Append(tween::Scale(prize, 1.2f, 0.5f))
      .Append(tween::Scale(prize, 1, 0.5f))
      .OnComplete([self = Ref(this)] { self->ShowRewardAnimation(); });
}

void FinishRewardPopUp::ShowRewardAnimation() {
  const Ref<Object> prize = content->child(_rewardIndex);
  finishMask->SetActive(true);
  // The prize is looked up by index first, because this takes it out of `content`.
  prize->SetParent(finishMask);
  tween::Move(prize, lightImage->position(), 0.5f);
  tween::Scale(prize, 1.2f, 0.5f);
}

}  // namespace quillomar
