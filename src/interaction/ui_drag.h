#pragma once

#include "engine/ui/pointer.h"
#include "interaction/drag_base.h"

namespace quillomar {

/// Lets the child lift an icon of the canvas and carry it about. While it is held it belongs to the
/// dragging parent, so that it is drawn above its neighbours.
///
/// The trigger area is tested on drag events, where the icon then is; the icon lags the finger.
class UIDrag : public DragBase, public PressHandler, public DragHandler {
 public:
  using DragValidCheck = Poll<const PointerEvent&>;

  UIDrag() : DragBase(1) {}

  /// Which colliders the trigger area finds.
  LayerMask rayCastMask = 1;
  float raycastDepth = 100;
  /// Looked up by the name `dragingParent` when empty.
  Ref<Object> dragingParentNode;
  std::string dragingParent = "Canvas";
  /// Whether the icon lifts at the touch itself, or only once the finger has moved.
  bool dragOnPointerDown = true;

  Event<Ref<UIDrag>, const PointerEvent&> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction;
  /// Raised again by every BackPosition, and then without a pointer event.
  Event<Ref<UIDrag>, const PointerEvent*> OnEndDragAction;
  Event<Ref<UIDrag>> OnDragTargetMoveAction, OnTweenStartAction, OnTweenOverAction;
  /// Forgets its listeners each time it has been raised.
  Event<Ref<UIDrag>> OnTweenOverActionOnce;
  DragValidCheck DragValidCheckEvent, MoveValidCheckEvent;

  /// Where the icon is heading.
  Vec3 dragTargetWorldPos{0, 0, 0};
  /// The parent before the drag.
  Ref<Object> prevParent() const { return m_parent; }

  void SetDefaultPosition();
  void SetDefaultIndex();

  /// Sends the icon to where its last drag began or, before any drag, to where it started. It
  /// cannot be picked up on the way.
  void BackPosition() { BackPosition(backEffect, backDuring); }
  void BackPosition(DragBackEffect effect, float during);

  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { EndDrag(&event); }
  void OnPointerUp(PointerEvent& event) override { EndDrag(&event); }

  void Started() override { Prepare(); }
  void Tick() override;
  void FocusChanged(bool focused) override;

 private:
  /// Once only. A press or a BackPosition may come before the component has started.
  void Prepare();
  bool held() const { return enabled() && m_canDrag && m_isDown; }
  void NoteHome();
  /// The world point of a screen point, in the plane of the icon.
  Vec3 PointAtTargetDepth(Vec2 screenPoint) const;
  void JoinDraggingParent();
  /// Sends `message` about whatever is in the trigger area; false when nothing is.
  bool TellOverlaps(const std::string& message);
  void EndDrag(const PointerEvent* event);
  void ArriveHome();
  void LeaveForGood();
  void RaiseTweenOver();

  bool m_prepared = false;
  bool m_dragValid = false;
  bool m_isBacking = false;
  Vec3 m_touchDownTargetOffset{0, 0, 0};
  Ref<Object> m_parent;
  Vec3 m_cachePosition{0, 0, 0};
  Vec3 m_defaultPosition{0, 0, 0};
  int m_cacheIndex = 0;
  int m_defaultIndex = 0;
};

}  // namespace quillomar
