#pragma once

#include "level/game_view_controller.h"

namespace quillomar::Level1 {

/// Builds everything from the flour to the oven, and gives it to `view`.
void AddKitchen(Ref<Object> canvas, Ref<GameViewController> view);

}  // namespace quillomar::Level1
