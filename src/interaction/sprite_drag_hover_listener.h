#pragma once

#include <map>

#include "interaction/object_events.h"
#include "interaction/sprite_drag.h"

namespace quillomar {

/// Turns the messages of the SpriteDrag beside it into events about a list of targets, and shows
/// their indicators while the sprite is carried. The drag needs `sendHoverEvent` on, and its
/// messages under their usual names.
class SpriteDragHoverListener : public Component {
 public:
  /// The arguments are the dragged object and, where there is one, the target's.
  struct HoveCallBack {
    /// Still over the same target; and, in every frame, over nothing.
    ObjectEvent2 OnHoverInEvent;
    ObjectEvent1 OnHoverOutEvent;
    ObjectEvent1 OnPickEvent, OnDropEvent;
    /// Going straight from one target to another has no exit.
    ObjectEvent2 OnHoverEnterEvent, OnHoverExitEvent;
    /// On a target; and on no collider at all.
    ObjectEvent2 OnDropInEvent;
    ObjectEvent1 OnDropOutEvent;
  };

  SpriteDragHoverListener();

  HoveCallBack callBack;
  Colliders specifiedTargets;
  /// One for each target, or none of them is used.
  std::vector<Ref<Object>> specifiedTargetIndicators;
  Ref<SpriteDrag> dragger;

  void AddSpecifiedTarget(Ref<Collider> target, Ref<Object> indicator = {});
  void RemoveSpecifiedTarget(Ref<Object> target, bool destory);
  void RemoveSpecifiedTarget(Ref<Collider> target, bool destory);
  int targetCount() const { return static_cast<int>(specifiedTargets.size()); }
  int RemovedSpecifiedTargetCount() const { return removedSpecifiedTargetCount; }

  void SetIndicatorVisiable(bool visible);
  void HideTargetIndicator(Ref<Object> target);
  void HideTargetIndicator(Ref<Collider> target) { ShowIndicator(target, false); }

  void OnHover(const Colliders& hits);
  void OnHoverOut();
  void OnDrop(const Colliders& hits);
  /// Another drag passing over this object is no concern of its targets.
  void OnHover(Ref<Object>) {}
  void OnDrop(Ref<Object>) {}
  /// The drag sees to both of these itself.
  void StopDragState() {}
  void BackPosition() {}

  void Created() override;
  void Started() override;

 private:
  void OnPick(Ref<SpriteDrag> drag);
  Ref<Collider> FirstTargetOf(const Colliders& hits) const;
  void ShowIndicator(Ref<Collider> target, bool visible);

  std::map<Ref<Collider>, Ref<Object>> _specifiedTargetsIndicator;
  Ref<Collider> _hoveringCollider;
  bool _isInTargetArea = false;
  int removedSpecifiedTargetCount = 0;
};

}  // namespace quillomar
