#include "desktop/game.h"

#include "scenes/scenes.h"

namespace quillomar {

void SetUpGame(const DesktopOptions&) { RegisterScenes(); }

}  // namespace quillomar
