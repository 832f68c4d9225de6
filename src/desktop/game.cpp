#include "desktop/game.h"

#include "desktop/stand_ins/stand_ins.h"
#include "scenes/scenes.h"

namespace quillomar {

void SetUpGame(const DesktopOptions& options) {
  stand_ins::Install(options);
  RegisterScenes();
}

}  // namespace quillomar
