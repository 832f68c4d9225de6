/*
 * Moves its object towards the held pointer, or towards its parent while nothing is held or the
 * pointer is over the UI.
 */
#include "level/cake/spoon_pos.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "shell/loading/input_util.h"

namespace quillomar::Level1 {

void SpoonPos::Tick() {
  const Vec3 now = object()->position();
  if (input::pointerHeld() && !InputUtil::CheckMouseOnUI()) {
    const Vec2 finger = Camera::main()->ScreenToWorld(input::pointerPosition());
    object()->SetPosition(Lerp(now, Vec3(finger, now.z), 0.6f));
  } else {
    // Each tick closes 8% of the gap: 1 becomes 0.92, then about 0.85.
    object()->SetPosition(Lerp(now, object()->parent()->position(), 0.08f));
  }
}

}  // namespace quillomar::Level1
