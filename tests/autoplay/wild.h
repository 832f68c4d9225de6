#pragma once

#include <cstdint>

#include "autoplay/player.h"

namespace quillomar::autoplay {

/// Plays cake 1 to 4 like a three-year-old, from the launch until the map is at rest again. Before,
/// during and after every step there is mischief; then a parent tries to get on, and gives up if
/// that cannot be done. It also gives up on a blocker or a loop sound that is left over, and unless
/// the cake was counted once. The same seed plays the same.
void PlayWild(Player& player, int cake, std::uint64_t seed);

}  // namespace quillomar::autoplay
