#pragma once

#include "autoplay/player.h"
#include "support/game_test.h"

namespace quillomar {

/// The game with a test player at it. A player that gets stuck fails the test.
class PlayerTest : public GameTest {
 protected:
  using GameTest::GameTest;

  autoplay::Player player{[this] { Frames(1); }};
};

}  // namespace quillomar
