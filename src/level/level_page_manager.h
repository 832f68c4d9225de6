#pragma once

#include "shell/pages/game_page_manager.h"

namespace quillomar::Level1 {

class GameUIController;
class GameViewController;

/// The page of the cake level. It starts the level once the loading screen has gone.
class LevelPageManager : public GamePageManager {
 public:
  /// The running level's page.
  static Ref<LevelPageManager> Instance();

  Ref<GameUIController> uiController;
  Ref<GameViewController> gameViewController;

  void Created() override;
  void Init() override {}
  void OnLoadingRemoved() override;
  int GetLevelIndex() override;

  /// Blocks the input until the view has its pictures, and then begins the first step.
  void StartGame();
};

}  // namespace quillomar::Level1
