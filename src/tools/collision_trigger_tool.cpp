/*
 * Gives a draggable tool its targets: their colliders are switched on when a drag begins and off
 * when it ends, and a hover over one raises events. The drag reports hovers by message name, so
 * the names in the constructor and in Started must agree. `colliders` is the setting, while
 * `_colliders` is the working list that hits are checked against. OnToolHover notes the target
 * that RemoveCurrentCollider later takes away.
 */
#include "tools/collision_trigger_tool.h"

#include <algorithm>

namespace quillomar {

CollisionTriggerTool::CollisionTriggerTool() {
  OnMessage("OnToolHover", &CollisionTriggerTool::OnToolHover);
  OnMessage("OnToolHoverOut", &CollisionTriggerTool::OnToolHoverOut);
}

void CollisionTriggerTool::Started() {
  BaseTool::Started();
  if (const Ref<UIDrag> drag = drager()) {
    drag->sendHoverEvent = true;
    drag->onHoverMethodName = "OnToolHover";
    drag->onHoverOutMethodName = "OnToolHoverOut";
  }
  // A container replaces any list that was entered by hand.
  if (collidersContainer) colliders = collidersContainer->GetAllInChildren<Collider>();
  for (const Ref<Collider>& target : colliders) AddCollider(target);
  colliders = _colliders;
  EnableTargets(false);
}

// The collider keeps its own enabled state until the next drag begins or ends. Removal lowers
// targetColliderCount but not totalColliderCount.
void CollisionTriggerTool::AddCollider(Ref<Collider> col, Ref<Object> indicator) {
  _colliders.push_back(col);
  ++targetColliderCount;
  ++totalColliderCount;
  if (indicator) _draggingTips.push_back(indicator);
}

void CollisionTriggerTool::RemoveCurrentCollider(const Callback& completeCallBack, bool destory) {
  if (!m_currentCollider) return;
  // The arrow is looked up while the target still exists, as the next call may destroy it.
  std::erase(_draggingTips, m_currentCollider->object()->Find("Arrow"));
  RemoveTargetCollider(std::exchange(m_currentCollider, {}), completeCallBack, destory);
}

void CollisionTriggerTool::RemoveTargetCollider(Ref<Collider> col, const Callback& completeCallBack,
                                                bool destory) {
  const auto place = std::ranges::find(_colliders, col);
  // An unknown collider changes no count and calls nothing back. With three targets, only the
  // third removal reaches zero and the callback.
  if (!col || place == _colliders.end()) return;
  _colliders.erase(place);
  --targetColliderCount;
  if (destory) Destroy(col->object());
  if (targetColliderCount == 0 && completeCallBack) completeCallBack();
}

void CollisionTriggerTool::EnableTargets(bool enable) {
  for (const Ref<Collider>& target : _colliders) {
    if (target) target->SetEnabled(enable);
  }
}

void CollisionTriggerTool::ResetStatus() {
  if (!keepStatus) EnableTargets(false);
  m_sendCount = 0;
}

void CollisionTriggerTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  // This follows the base class, so listeners of onToolStart run while the targets are still off.
  EnableTargets(true);
  if (dragingParticle) dragingParticle->Play();
  m_sendCount = 0;
  // A hover that ended the last drag has left this set.
  m_isStayInTarget = false;
}

void CollisionTriggerTool::OnToolHover(const Colliders& hits) {
  // The count goes back to 0 at the next drag or at ResetStatus, which allows one more hover.
  if (sendHoverEvtOnce && m_sendCount > 0) return;
  // The order of the hits decides, not that of the targets, and one message picks one target at
  // most.
  const auto target = std::ranges::find_first_of(hits, _colliders);
  if (target == hits.end()) return;
  m_currentCollider = *target;
  if (hoverParticle && !hoverParticle->isEmitting()) hoverParticle->Play();
  ++m_sendCount;
  onHoverCollisionsEvt.Raise();
  m_isStayInTarget = true;
}

void CollisionTriggerTool::OnToolHoverOut() {
  onHoverOutCollisionsEvt.Raise();
  if (hoverParticle) hoverParticle->Stop();
  m_isStayInTarget = false;
}

void CollisionTriggerTool::Tick() {
  // The hover mark can outlast a drop, so the drag is asked as well.
  if (m_isStayInTarget && drager()->isDragging()) onStayInCollisionsEvt.Raise();
}

void CollisionTriggerTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  EnableTargets(false);
  if (dragingParticle) dragingParticle->Stop();
  if (hoverParticle) hoverParticle->Stop();
  // The base class has already raised this once for the same drop. This time the targets are off,
  // and m_currentCollider still holds the last one hovered, unless it was removed.
  onToolEnd.Raise();
  m_isStayInTarget = false;
}

}  // namespace quillomar
