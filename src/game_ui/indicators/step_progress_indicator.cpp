/*
 * Fills a bar by tween and swaps faces on the way. Created turns the faces off and Started brings
 * back the first. Later swaps go from smile1 to smile2 to smile3, each switching off only the face
 * before it, so a run to 0.8 has to come before the run to 1. m_isShow makes a repeated show do
 * nothing until the next hide.
 */
#include "game_ui/indicators/step_progress_indicator.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "game_ui/indicators/percent.h"

namespace quillomar {
namespace {

void Replace(Ref<Image> old, Ref<Image> next) {
  old->object()->SetActive(false);
  next->object()->SetActive(true);
}

}  // namespace

void StepProgressIndicator::Created() {
  for (const Ref<Image>& smile : {smile1, smile2, smile3}) smile->object()->SetActive(false);
}

void StepProgressIndicator::Started() {
  smile1->object()->SetActive(true);
  progress->fillAmount = 0;
}

void StepProgressIndicator::ShowProgress() {
  if (m_isShow) return;
  m_isShow = true;
  const Ref<Object> panel = background->object();
  // A hide that is still under way would switch the panel off again.
  tween::Stop(panel);
  tween::Scale(doneMark, 1.f, 0.2f).Eased(Ease::OutBack);
  panel->SetActive(true);
  panel->localScale = Vec3(0);
  tween::Scale(panel, 1.f, 0.2f).Eased(Ease::OutBack);
}

void StepProgressIndicator::HideProgress(Callback callback) {
  m_isShow = false;
  const Ref<Object> panel = background->object();
  tween::Scale(doneMark, 0.f, 0.2f).Eased(Ease::InBack);
  panel->localScale = Vec3(1);
  tween::Scale(panel, 0.f, 0.3f).Eased(Ease::InBack).OnComplete([=] {
    panel->SetActive(false);
    if (callback) callback();
  });
}

void StepProgressIndicator::SetProgressTo(float f_to, float dt) {
  tween::Field(progress, &Image::fillAmount, f_to, dt).OnUpdate([f_to, self = Ref(this)] {
    self->text->text = PercentText(self->progress->fillAmount);
    // Tested on the target, not on the current fill, so the swap happens at the first update and
    // repeating it changes nothing. The margin takes in rounding: 0.805 matches, 0.85 does not.
    if (std::abs(f_to - 0.8f) < 0.01f) Replace(self->smile1, self->smile2);
    if (std::abs(f_to - 1) < 0.01f) Replace(self->smile2, self->smile3);
  });
}

void StepProgressIndicator::ResetProgress() {
  progress->fillAmount = 0;
  text->text = PercentText(0);
  // Whichever later face is on, these two calls leave smile1 alone.
  Replace(smile2, smile1);
  Replace(smile3, smile1);
}

}  // namespace quillomar
