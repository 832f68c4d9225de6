/*
 * Moves a sprite about within an optional zone and raises an event for each drag step that is long
 * enough.
 */
#include "tools/sprite_tools/sprite_drag_tool.h"

namespace quillomar {

void SpriteDragTool::OnBeginDragAction(Ref<SpriteDrag> drag) {
  // The sprite is noted before the base class shows the used one; the other way round, the used
  // picture would be kept as the default.
  m_sr = drag->dragTarget->GetInChildren<SpriteRenderer>();
  if (m_sr) m_defaultSprite = m_sr->sprite;
  ReusableSpriteTool::OnBeginDragAction(drag);
  m_dragPos = drag->dragTarget->position();
}

void SpriteDragTool::OnDragAction(Ref<SpriteDrag> drag) {
  const Ref<Object> target = drag->dragTarget;
  if (dragZone) {
    const Rect zone = dragZone->bounds();
    const Vec3 position = target->position();
    target->SetPosition({glm::clamp(Vec2(position), zone.min(), zone.max()), position.z});
  }
  // Measured after the clamp, so pushing against the zone's edge does not count as movement. Steps
  // do not add up: with a limit of 0.02, two steps of 0.015 raise nothing.
  const Vec2 before = std::exchange(m_dragPos, Vec2(target->position()));
  if (glm::distance(before, m_dragPos) > moveDistance) onDragMove.Raise();
}

void SpriteDragTool::OnEndDragAction(Ref<SpriteDrag> drag) {
  if (m_sr && usedSprite) m_sr->sprite = m_defaultSprite;
  ReusableSpriteTool::OnEndDragAction(drag);
}

}  // namespace quillomar
