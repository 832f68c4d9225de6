/*
 * Skips the whole frame of a press that comes while one is already down or while isOnUI is set.
 */
#include "interaction/sprite_drag_new.h"

#include "engine/core/input.h"
#include "shell/loading/input_util.h"

namespace quillomar {

void SpriteDragNew::Tick() {
  if (input::pointerWentDown() && (m_isDown || InputUtil::isOnUI)) return;
  SpriteDragBase::Tick();
}

void SpriteDragNew::ReportDrop(const Colliders& hits) {
  if (!hits.empty()) object()->SendMessage(onDropMethodName, hits);
}

}  // namespace quillomar
