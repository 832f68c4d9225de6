#include "level/eating/rainbow_meter.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "level/habits.h"

namespace quillomar::Level1 {

void RainbowMeter::openRainBow(Ref<Object> arc) { tween::Fade(SpriteOf(arc), 1, 0.5f); }
void RainbowMeter::closeRainBow(Ref<Object> arc) { tween::Fade(SpriteOf(arc), 0, 0.5f); }

bool RainbowMeter::Drain(float interval) {
  time += clock::deltaTime();
  if (time + clock::kSlack < interval) return false;
  time = 0;
  num = std::clamp(num - 1, 0, kFull);
  // At 1 the first arc stays as it is, so that it does not flicker.
  if (num == 1) return true;

  const int lit = (num + 1) / 3;
  for (int i = 0; i < lit; ++i) openRainBow(arcs()[i]);
  if (num < kFull) closeRainBow(arcs()[lit]);
  return true;
}

void RainbowMeter::Empty() {
  num = 0;
  time = 0;
  for (const Ref<Object>& arc : arcs()) closeRainBow(arc);
}

}  // namespace quillomar::Level1
