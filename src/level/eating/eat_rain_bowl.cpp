/*
 * Counts presses and plays the effect after each 0.3-second drain step that leaves 11 to 14.
 */
#include "level/eating/eat_rain_bowl.h"

#include "engine/core/input.h"
#include "engine/core/log.h"

namespace quillomar::Level1 {

void EatRainBowl::Tick() {
  if (input::pointerWentDown()) {
    ++num;
    log::Debug(std::to_string(num));
  }
  if (Drain(0.3f) && num >= 11) fire->Play();
}

}  // namespace quillomar::Level1
