/*
 * Carries an icon after the pointer in two stages: the drag events work out a destination in
 * dragTargetWorldPos, and Tick hands it to Follow. A press or a begin-drag must pass the checks
 * before the icon's parent, local position and sibling index are noted and it is lifted. A release
 * or a loss of focus runs EndDrag, which puts the icon back among its old siblings or leaves the
 * rest to BackPosition. While BackPosition is under way, m_isBacking turns new presses away.
 */
#include "interaction/ui_drag.h"

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"

namespace quillomar {
namespace {

constexpr float kLiftSeconds = 0.4f;
// A dragOffset of (0, 50) thus raises the destination by 0.5 world units.
constexpr float kWorldUnitsPerCanvasUnit = 0.01f;
constexpr float kCaughtUp = 0.001f;

}  // namespace

void UIDrag::Prepare() {
  // std::exchange hands back the old flag, so only the first call goes on. A second run would
  // overwrite the defaults with wherever the icon is by then.
  if (std::exchange(m_prepared, true)) return;
  TakeDefaults();
  NoteHome();
  m_defaultPosition = m_cachePosition;
  m_defaultIndex = m_cacheIndex;
  if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = scene::Find(dragingParent);
}

void UIDrag::NoteHome() {
  m_parent = dragTarget->parent();
  m_cachePosition = dragTarget->localPosition();
  m_cacheIndex = dragTarget->siblingIndex();
}

void UIDrag::SetDefaultPosition() {
  if (m_prepared) dragTarget->SetLocalPosition(m_defaultPosition);
}

void UIDrag::SetDefaultIndex() {
  if (m_prepared) dragTarget->SetSiblingIndex(m_defaultIndex);
}

void UIDrag::OnPointerDown(PointerEvent& event) {
  if (m_isBacking || !dragOnPointerDown) return;
  m_dragValid = DragValidCheckEvent.Allows(event);
  if (!m_dragValid) return;
  OnBeginDrag(event);
  // Only a begin that the check refused leaves the begin-drag event to come, which asks again.
  if (m_isDown || !m_canDrag) event.dragging = true;
  OnDrag(event);
}

void UIDrag::OnBeginDrag(PointerEvent& event) {
  if (m_isBacking) return;
  // In this mode no press has set m_dragValid, so the begin grants it and the check below decides.
  if (!dragOnPointerDown) m_dragValid = true;
  if (!enabled() || m_isDown || !m_canDrag || !m_dragValid) return;
  if (!DragValidCheckEvent.Allows(event)) return;
  Prepare();
  OnPrevBeginDragAction.Raise(this, event);

  m_isDown = true;
  Grab();
  // Has to come before the depth shift and the new parent, or the icon would later go home to its
  // lifted place.
  NoteHome();
  if (dragChangeScale != 0) TweenToHeldScale(kLiftSeconds);
  TweenToHeldRotation();
  ShiftZ(dragOffsetZ);
  // Keeps the icon from jumping to the finger. With the icon at x 2 and the finger at 1.5 the
  // offset is 0.5, so a finger at 3 gives 3.5. Both points share the icon's depth, which makes z
  // 0.
  m_touchDownTargetOffset = dragTarget->position() - PointAtTargetDepth(event.position);
  dragTarget->SetParent(dragingParentNode);
  OnBeginDragAction.Raise(this, event);
}

void UIDrag::OnDrag(PointerEvent& event) {
  if (!held()) return;
  JoinDraggingParent();
  // A refused move leaves the destination as it was, so the last accepted point still stands.
  if (!MoveValidCheckEvent.Allows(event)) return;

  m_isDragging = true;
  dragTargetWorldPos = PointAtTargetDepth(event.position);
  if (!isDragOriginPoint) dragTargetWorldPos += m_touchDownTargetOffset;
  dragTargetWorldPos += Vec3(dragOffset, 0) * kWorldUnitsPerCanvasUnit;
  if (sendHoverEvent && !TellOverlaps(onHoverMethodName)) {
    object()->SendMessage(onHoverOutMethodName);
  }
  OnDragAction.Raise(this, event);
}

Vec3 UIDrag::PointAtTargetDepth(Vec2 screenPoint) const {
  return {Vec2(rayCastCamera->ScreenToWorld(screenPoint)), dragTarget->position().z};
}

void UIDrag::JoinDraggingParent() {
  const Ref<Object> parent = dragTarget->parent();
  if (dragingParentNode) {
    dragTarget->SetParent(dragingParentNode);
  } else if (!dragingParent.empty() && (!parent || parent->name != dragingParent)) {
    if (const Ref<Object> found = scene::Find(dragingParent)) dragTarget->SetParent(found);
  }
}

bool UIDrag::TellOverlaps(const std::string& message) {
  const Colliders hits = OverlapTrigger({rayCastMask, raycastDepth});
  if (hits.empty()) return false;
  TellOthers(hits, message);
  object()->SendMessage(message, hits);
  return true;
}

void UIDrag::Tick() {
  if (!m_canDrag || !m_isDragging) return;
  Follow(dragTargetWorldPos);
  if (glm::distance(Vec2(dragTarget->position()), Vec2(dragTargetWorldPos)) > kCaughtUp) {
    OnDragTargetMoveAction.Raise(this);
  }
}

void UIDrag::FocusChanged(bool focused) {
  if (!focused) EndDrag(nullptr);
}

void UIDrag::EndDrag(const PointerEvent* event) {
  if (!held()) return;
  LetGo();
  m_dragValid = false;
  TweenToRestingLook();
  if (sendHoverEvent) TellOverlaps(onDropMethodName);
  // BackPosition raises OnEndDragAction itself, with a null event, so going on here would raise it
  // twice.
  if (releaseAutoBack) return BackPosition();

  ShiftZ(-dragOffsetZ);
  dragTarget->SetParent(m_parent);
  // The index counts among the old siblings, so the parent has to be restored first.
  dragTarget->SetSiblingIndex(m_cacheIndex);
  OnEndDragAction.Raise(this, event);
}

void UIDrag::BackPosition(DragBackEffect effect, float during) {
  Prepare();
  LetGo();
  // Set before the events, so that a listener cannot start a new drag. ArriveHome clears it; the
  // destroying effects leave it set.
  m_isBacking = true;
  OnTweenStartAction.Raise(this);
  OnEndDragAction.Raise(this, nullptr);

  // The tweens belong to the target, which may outlive this component.
  const Ref<UIDrag> self = this;
  const Callback arriveHome = [self] {
    if (self) self->ArriveHome();
  };
  switch (effect) {
    case DragBackEffect::None:
    case DragBackEffect::Immediately:
      dragTarget->SetParent(m_parent);
      dragTarget->SetLocalPosition(m_cachePosition);
      dragTarget->localScale = m_cacheScale;
      dragTarget->SetLocalEulerAngles(m_cacheRotation);
      ArriveHome();
      break;
    case DragBackEffect::TweenPosition:
      dragTarget->SetParent(m_parent);
      TweenLookHome(during);
      tween::LocalMove(dragTarget, m_cachePosition, during).Eased(tweenEase).OnComplete(arriveHome);
      break;
    case DragBackEffect::TweenScale:
      dragTarget->SetParent(m_parent);
      dragTarget->SetLocalPosition(m_cachePosition);
      GrowBack(during).OnComplete(arriveHome);
      break;
    case DragBackEffect::ScaleDestroy:
    case DragBackEffect::FadeOutDestroy:
      Vanish(effect, during).OnComplete([self] {
        if (self) self->LeaveForGood();
      });
      break;
    case DragBackEffect::Destroy:
      LeaveForGood();
      break;
  }
}

void UIDrag::ArriveHome() {
  dragTarget->SetSiblingIndex(m_cacheIndex);
  RaiseTweenOver();
  // Cleared last, so the icon still refuses to be picked up while the listeners run.
  m_isBacking = false;
}

void UIDrag::LeaveForGood() {
  RaiseTweenOver();
  Destroy(dragTarget);
}

void UIDrag::RaiseTweenOver() {
  OnTweenOverAction.Raise(this);
  OnTweenOverActionOnce.Raise(this);
  OnTweenOverActionOnce.RemoveAll();
}

}  // namespace quillomar
