/*
 * Keeps the page as the shared instance and casts its controllers on creation, then preloads the
 * view and starts the game once the loading screen is gone.
 */
#include "level/level_page_manager.h"

#include "engine/core/log.h"
#include "level/game_view_controller.h"
#include "level/habits.h"

namespace quillomar::Level1 {
namespace {

Ref<LevelPageManager> instance;

}  // namespace

Ref<LevelPageManager> LevelPageManager::Instance() { return instance; }

void LevelPageManager::Created() {
  GamePageManager::Created();
  instance = this;
  uiController = baseGameUIController.As<GameUIController>();
  gameViewController = baseGameViewController.As<GameViewController>();
}

void LevelPageManager::OnLoadingRemoved() { StartGame(); }

int LevelPageManager::GetLevelIndex() {
  log::Debug("currentLevelName: Level1");
  return 1;
}

void LevelPageManager::StartGame() {
  BlockInput();
  gameViewController->object()->SetActive(true);
  // Added before StartPreLoad, so that the handler is in place even if the preload ends at once.
  // Input stays blocked until it runs.
  gameViewController->OnPreloaded.Add(this, [this] {
    UnblockInput();
    uiController->StartRoutine(uiController->ShowUI(0.5f));
    gameViewController->StartGame();
  });
  gameViewController->StartPreLoad();
}

}  // namespace quillomar::Level1
