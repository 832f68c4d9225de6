#pragma once

#include "autoplay/player.h"

namespace quillomar::autoplay {

/// From the launch until the map shows.
void StartGame(Player& player);
/// From the map: chooses cake 1 to 4 and plays every stretch of it.
void MakeCake(Player& player, int cake);

}  // namespace quillomar::autoplay
