/*
 * Answers a tap on the logo with a sound and a squash of half a second (0.15 + 0.2 + 0.15).
 */
#include "shell/pages/logo_controller.h"

#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {

void LogoController::OnPointerClick(PointerEvent&) {
  constexpr float kSquash = 0.05f;
  // Stays off until the sequence completes. From a resting scale of 1 the steps are 1.05 by 0.95,
  // 0.95 by 1.05, and 1 by 1.
  SetEnabled(false);
  Sequence(this)
      .Append(tween::Scale(this, {m_sc + kSquash, m_sc - kSquash, 1}, 0.15f))
      .Append(tween::Scale(this, {m_sc - kSquash, m_sc + kSquash, 1}, 0.2f))
      .Append(tween::Scale(this, {m_sc, m_sc, 1}, 0.15f))
      .OnComplete([this] { SetEnabled(true); });
  AudioManager::Instance()->PlaySoundEffect("button");
}

}  // namespace quillomar
