#pragma once

#include "desktop/game.h"
#include "support/engine_test.h"

namespace quillomar {

/// The engine with the game's scenes, templates and stand-ins, and no scene loaded yet.
class GameTest : public EngineTest {
 protected:
  explicit GameTest(bool ads = false) : desktop{ads, options.dataFolder / "pictures"} {
    SetUpGame(desktop);
  }

  /// Quits and starts again on the same data folder.
  void RestartGame() {
    Restart();
    SetUpGame(desktop);
  }

  DesktopOptions desktop;
};

}  // namespace quillomar
