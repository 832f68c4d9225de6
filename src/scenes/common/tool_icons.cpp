/*
 * Gives an icon its two independent halves: a drag that carries it and returns it on release, and
 * triggers that name the colliders it works on.
 */
#include "scenes/common/tool_icons.h"

namespace quillomar {

Ref<UIDrag> AddHomingDrag(Ref<Object> icon, Ref<Object> carrier, float reach) {
  const Ref<UIDrag> drag = icon->Add<UIDrag>();
  drag->dragingParentNode = carrier;
  drag->triggerType = UIDrag::TriggerType::Circle;
  // The radius only matters with the circle trigger type chosen above.
  drag->triggerRadius = reach;
  drag->releaseAutoBack = true;
  drag->backEffect = UIDrag::DragBackEffect::TweenPosition;
  drag->tweenEase = Ease::OutQuad;
  return drag;
}

Ref<CollisionTriggerTool> AddTrigger(Ref<Object> icon, Colliders targets) {
  const Ref<CollisionTriggerTool> tool = icon->Add<CollisionTriggerTool>();
  tool->colliders = std::move(targets);
  tool->startDragSoundPath = "UI/pick_up";
  return tool;
}

}  // namespace quillomar
