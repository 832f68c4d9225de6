/*
 * Checks for a new press in each tick and, when it lands on this object's collider and not on the
 * UI, plays a click and a short bounce.
 */
#include "shell/promo/more_game_anim.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/input_util.h"

namespace quillomar {

bool MoreGameAnim::IsInputHitMoregame() const {
  const Vec2 point = Camera::main()->ScreenToWorld(input::pointerPosition());
  return std::ranges::any_of(physics::OverlapPoint(point),
                             [this](Ref<Collider> hit) { return hit->object() == object(); });
}

void MoreGameAnim::Tick() {
  if (input::touchCount() > 1 || !input::pointerWentDown()) return;
  if (InputUtil::CheckMouseOnUI() || !IsInputHitMoregame()) return;

  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  // Zero means not yet read. Later presses may come in mid-bounce, when the current scale is too
  // large to serve as the base.
  if (_baseScale == 0) _baseScale = object()->localScale.x;
  tween::Stop(object());
  // With the default values and a base of 1, it grows to 1.07 in 0.2 seconds and returns to 1 in
  // another 0.2.
  Sequence(object())
      .Append(tween::Scale(this, _baseScale * (1 + changeScale), during / 2))
      .Append(tween::Scale(this, {_baseScale, _baseScale, 1}, during / 2));
}

}  // namespace quillomar
