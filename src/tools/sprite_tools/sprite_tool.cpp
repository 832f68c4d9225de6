/*
 * Ties a tool to the SpriteDrag on its own object: the start settles the drag target, remembers
 * the picture of the renderer found there, and passes the drag's events to the virtual handlers.
 */
#include "tools/sprite_tools/sprite_tool.h"

namespace quillomar {

void SpriteTool::Started() {
  m_drag = object()->Get<SpriteDrag>();
  // The drag sees to this too, but it may start later.
  if (!m_drag->dragTarget) m_drag->dragTarget = object();
  m_render = m_drag->dragTarget->GetInChildren<SpriteRenderer>();
  // Read before the handlers below are added, so none of them can have swapped the picture yet.
  if (m_render) m_default = m_render->sprite;
  m_drag->OnBeginDragAction.Add(this, &SpriteTool::OnBeginDragAction);
  m_drag->OnDragAction.Add(this, &SpriteTool::OnDragAction);
  m_drag->OnEndDragAction.Add(this, &SpriteTool::OnEndDragAction);
  m_drag->OnTweenBackAction.Add(this, &SpriteTool::OnTweenBackAction);
}

void SpriteTool::ShowUsedSprite(SpritePtr sprite) {
  if (m_render && sprite) m_render->sprite = std::move(sprite);
}

void SpriteTool::ShowDefaultSprite() {
  if (m_render) m_render->sprite = m_default;
}

void SpriteTool::Show(Ref<Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace quillomar
