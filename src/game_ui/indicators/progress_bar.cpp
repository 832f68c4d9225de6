#include "game_ui/indicators/progress_bar.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace quillomar {

void ProgressBar::SetProgress(float value) {
  m_Progress = std::clamp(value, 0.f, 1.f);

  if (lights->anchoredPosition().x >= Light_POS - 1) {
    tween::Stop(lights);
    lights->SetAnchoredPosition({-Light_POS, lights->anchoredPosition().y});
    tween::AnchoredMoveX(lights, Light_POS, 0.5f).Delayed(1);
  }

  tween::Stop(bar);
  tween::AnchoredMoveX(bar, m_Progress * BAR_POS, 0.15f);

  // Over the first half the strip runs a little ahead, to stay tucked under the knob.
  constexpr float kLead = 15;
  float width = m_Progress * MAX_pro + kLead;
  if (width > MAX_pro / 2) width -= kLead;
  tween::SizeDelta(probar, {std::clamp(width, MIN_Pro, MAX_pro), probar->sizeDelta.y}, 0.15f);
}

}  // namespace quillomar
