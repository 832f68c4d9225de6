/*
 * Shows a question, remembers the answer and reports it after the dialog has faded out. Answer
 * stores the result and calls Close, whose last tween runs Finish to resume the game, raise the
 * callback and destroy the dialog.
 */
#include "shell/popups/yes_no_dialog.h"

#include "engine/core/event_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer.h"
#include "shell/audio/audio_manager.h"
#include "shell/event_names.h"

namespace quillomar {

void YesNoDialog::Show(const std::string& info, std::function<void(bool)> callback) {
  if (!info.empty()) txtInfo->text = info;
  bus::Dispatch(events::EVENT_POPUP);
  bus::Dispatch(events::EVENT_PAUSE);
  container->localScale = {0, 0, 0};
  OnCallBack.Add(this, std::move(callback));
  tween::Fade(mask, 0.5f, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open", 1, 0.5f);
  tween::Scale(container, 1, 0.7f).Delayed(0.5f).Eased(Ease::OutQuart);
}

void YesNoDialog::Answer(bool result) {
  if (!enabled()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  m_result = result;
  Close();
}

// Called without an answer, it reports m_result as it stands, which is false at first.
void YesNoDialog::Close() {
  SetEnabled(false);
  for (const Ref<Component>& part : object()->GetAllInChildren<Component>()) {
    // Every press handler in the dialog stops, not only this component, so other buttons do not
    // react during the animation.
    if (dynamic_cast<PressHandler*>(part.get())) part->SetEnabled(false);
  }
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close", 1, 0.5f);
  tween::Scale(container, 0, 0.7f).Delayed(0.5f).Eased(Ease::InQuart);
  // The body is gone after 0.5 + 0.7 = 1.2 seconds and the dimmer after 1 + 0.3 = 1.3, so Finish
  // hangs on the later of the two.
  tween::Fade(mask, 0, 0.3f).Delayed(1).OnComplete([self = Ref(this)] { self->Finish(); });
}

void YesNoDialog::Finish() {
  bus::Dispatch(events::EVENT_RESUME);
  OnCallBack.Raise(m_result);
  OnCallBack.RemoveAll();
  Destroy(object());
}

}  // namespace quillomar
