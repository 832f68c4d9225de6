#pragma once

#include "level/game_view_controller.h"

namespace quillomar::Level1 {

/// Builds everything from the plating to the last bite, to fit the cake that was chosen on the map,
/// and gives it to `view`.
void AddPartyTable(Ref<Object> canvas, Ref<GameViewController> view);

/// Fills the left bar's 22 icon groups. Call it after AddLevelUI.
void AddCakeBars(Ref<Object> canvas, Ref<GameViewController> view);

}  // namespace quillomar::Level1
