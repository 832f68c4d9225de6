/*
 * Turns a button click into a short animation of a scroll view's normalized position along one
 * axis.
 */
#include "shell/scroll/scroll_button_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {

void ScrollButtonController::Started() {
  // The object must have a Button by the time this runs.
  object()->Get<Button>()->onClick.Add(this, &ScrollButtonController::OnClickBtn);
}

void ScrollButtonController::OnClickBtn() {
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  if (!scrollRect || !scrollRect->enabled()) return;

  const int axis = direction == Direction::LeftBtn || direction == Direction::RightBtn ? 0 : 1;
  const bool lowers = direction == Direction::LeftBtn || direction == Direction::TopBtn;
  const auto get = [view = scrollRect, axis] { return view->normalizedPosition()[axis]; };
  const auto set = [view = scrollRect, axis](float value) {
    // Reading the position at every step lets the other axis move on its own during the tween.
    Vec2 position = view->normalizedPosition();
    position[axis] = value;
    view->SetNormalizedPosition(position);
  };
  // At the limit nothing starts; from 0.5, a lowering button heads for 0.4.
  if (lowers ? get() > 0 : get() < 1) {
    tween::Value(scrollRect, get, set, get() + (lowers ? -0.1f : 0.1f), 0.4f);
  }
}

}  // namespace quillomar
