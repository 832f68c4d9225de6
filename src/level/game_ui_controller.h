#pragma once

#include "game_ui/base_game_ui_controller.h"

namespace quillomar::Level1 {

/// The level's bars, hand tips and buttons, on the "Canvas".
class GameUIController : public BaseGameUIController {};

}  // namespace quillomar::Level1
