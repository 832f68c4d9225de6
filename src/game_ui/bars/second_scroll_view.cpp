/*
 * Runs a second bar's close button and its dimmer. A close click plays the button's exit and at
 * once asks the published UI to hide both second bars. Show() and Hide() fade the dimmer, and do
 * nothing on a bar without one.
 */
#include "game_ui/bars/second_scroll_view.h"

#include "engine/tween/tweens.h"
#include "game_ui/base_game_ui_controller.h"

namespace quillomar {

void SecondScrollView::Started() {
  if (const Ref<Object> mask = object()->Find("Mask")) _maskImage = mask->Get<Image>();
  closeBtn->SetActive(false);
}

void SecondScrollView::OnCloseClick() {
  const Ref<Object> button = closeBtn;
  tween::Stop(button);
  // Stops further clicks during the second that the exit takes.
  button->Get<Image>()->raycastTarget = false;
  Sequence(button)
      .AppendWait(0.3f)
      .Append(tween::Scale(button, 1.2f, 0.2f).Eased(Ease::InOutSine))
      .Append(tween::Scale(button, 0.f, 0.5f))
      .OnComplete([=] { button->SetActive(false); });

  const Ref<BaseGameUIController> ui = BaseGameUIController::Published();
  // HideSecond() skips a bar whose content is missing or empty, so both edges can be asked.
  ui->HideSecondBar(ui->hideSecondBarAutoShowFirstBar);
  ui->HideBottomSecondBar(ui->hideSecondBarAutoShowFirstBar);
}

void SecondScrollView::Show(float delay) {
  if (!_maskImage) return;
  _maskImage->color = kClear;
  _maskImage->object()->SetActive(true);
  tween::Fade(_maskImage, 0.4f, 0.3f).Delayed(delay);
}

void SecondScrollView::Hide() {
  if (!_maskImage) return;
  tween::Fade(_maskImage, 0, 0.5f).OnComplete([mask = _maskImage->object()] {
    mask->SetActive(false);
  });
}

}  // namespace quillomar
