/*
 * Opens the Android address on a click, and on request shows the object's UIEffect after a delay.
 */
#include "shell/promo/more_game_button.h"

#include "engine/core/app.h"
#include "shell/effects/ui_effect.h"

namespace quillomar {

void MoreGameButton::Started() {
  _button = object()->Get<Button>();
  _button->onClick.Add(this, &MoreGameButton::OnClick);
  // The object needs a UIEffect only when autoShow is set.
  if (!autoShow) return;
  StartRoutine(DelayCallFunc(showDelay, [this] { object()->Get<UIEffect>()->show(); }));
}

void MoreGameButton::OnClick() {
  if (!androidUrl.empty()) app::OpenUrl(androidUrl);
}

}  // namespace quillomar
