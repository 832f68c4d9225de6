#pragma once

#include "autoplay/player.h"

namespace quillomar::autoplay {

/// From the map: makes the same cake `times` times, and prints what is alive after each. Throws
/// unless that is as much after the last as after the second; the first sets up what is kept.
void RepeatCake(Player& player, int cake, int times);

}  // namespace quillomar::autoplay
