/*
 * Shows a tip in a box, pauses the game meanwhile and calls back when the box has closed. Show
 * stores the callback and brings the box in; Close shrinks it, and the end of that tween runs
 * Finish, which resumes the game.
 */
#include "shell/popups/game_tip_pop_up_controller.h"

#include "engine/core/event_bus.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/event_names.h"

namespace quillomar {

Ref<GameTipPopUpController> GameTipPopUpController::CreateAlert() {
  return Open<GameTipPopUpController>("GameTipAlertPop", scene::FindWithTag("Canvas"));
}

void GameTipPopUpController::Created() {
  instance = this;
  ModalDialog::Created();
}

void GameTipPopUpController::Show(std::string tip, Callback callback) {
  bus::Dispatch(events::EVENT_PAUSE);
  bus::Dispatch(events::EVENT_POPUP);
  word->text = std::move(tip);
  tween::Fade(mask, 0.5f, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  tween::Scale(container, 1, 0.3f).Delayed(0.2f).Eased(Ease::OutBack);
  OnCallBack.Add(this, std::move(callback));
}

void GameTipPopUpController::OnClickClose() {
  if (!enabled()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  Close();
}

void GameTipPopUpController::Close() {
  // Makes OnClickClose ignore further taps while the box shrinks, so they cannot start a second
  // Finish.
  SetEnabled(false);
  tween::Fade(mask, 0, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  tween::Scale(container, 0, 0.3f).Eased(Ease::InBack).OnComplete([self = Ref(this)] {
    self->Finish();
  });
}

void GameTipPopUpController::Finish() {
  bus::Dispatch(events::EVENT_RESUME);
  // The game has been resumed by now, and the box, though shrunk to nothing, is destroyed only
  // after the callback.
  OnCallBack.Raise();
  Destroy(object());
}

}  // namespace quillomar
