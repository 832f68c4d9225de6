/*
 * Adds pausing to the shared drag and shapes what its own object hears of hovers and drops. Each
 * way of ending a drag or sending the sprite back resumes first, because the shared release
 * handler stops early on a disabled component.
 */
#include "interaction/sprite_drag.h"

namespace quillomar {

void SpriteDrag::Started() {
  SpriteDragBase::Started();
  spriteRender = dragTarget->GetInChildren<SpriteRenderer>();
}

void SpriteDrag::Tick() {
  if (touchEnable && !m_isPauseDrag) SpriteDragBase::Tick();
}

void SpriteDrag::PauseDragState() {
  if (!m_isDragging || m_isPauseDrag) return;
  SetEnabled(false);
  SetCanDrag(false);
  m_isPauseDrag = true;
}

void SpriteDrag::ResumeDragState() {
  // Without this check, resuming a drag that was not paused would mark an idle sprite as being
  // dragged.
  if (!m_isPauseDrag) return;
  SetEnabled(true);
  m_isDragging = m_canDrag = true;
  m_isPauseDrag = false;
}

void SpriteDrag::EndDragAndBackPosition() {
  ResumeDragState();
  OnPointerUpHandler();
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
  // Set before the release, which may send the sprite home at once.
  m_cachePosition = newPosition;
  EndDragAndBackPosition();
}

void SpriteDrag::LockAndEndDrag() {
  m_canDrag = m_isDown = false;
  EndDragAndBackPosition();
}

void SpriteDrag::SendBack(DragBackEffect effect, float during) {
  ResumeDragState();
  SpriteDragBase::SendBack(effect, during);
}

void SpriteDrag::Announce(Moment moment) {
  SpriteDragEvents::Announce(moment);
  if (moment != Moment::TweenBack) return;
  OnTweenBackActionOnce.Raise(this);
  OnTweenBackActionOnce.RemoveAll();
}

void SpriteDrag::ReportHover(const Colliders& hits) {
  const bool overItselfOnly = hits.size() == 1 && hits[0] && hits[0]->object() == object();
  // The base call below still reports this hit, as the list is not empty.
  if (overItselfOnly) object()->SendMessage(onHoverOutMethodName);
  SpriteDragBase::ReportHover(hits);
}

void SpriteDrag::ReportDrop(const Colliders& hits) {
  object()->SendMessage(onDropMethodName, hits);
}

}  // namespace quillomar
