/*
 * Narrows the overlap messages of a drag to a list of target colliders and raises pick, hover and
 * drop events for them. The remembered collider tells entering a target from staying on it; a
 * hover sets it, and a hover-out or drop clears it. Indicators are kept in a map by collider,
 * shown at the pick and hidden at the drop.
 */
#include "interaction/sprite_drag_hover_listener.h"

#include <algorithm>

#include "engine/core/log.h"

namespace quillomar {

SpriteDragHoverListener::SpriteDragHoverListener() {
  // Each of these names is bound for two argument types. The list of colliders that the drag sends
  // to its own object reaches the working handler, and a single object reaches the empty one.
  OnMessage("OnHover", [this](const Colliders& hits) { OnHover(hits); });
  OnMessage("OnHover", [this](Ref<Object> other) { OnHover(other); });
  OnMessage("OnHoverOut", &SpriteDragHoverListener::OnHoverOut);
  OnMessage("OnDrop", [this](const Colliders& hits) { OnDrop(hits); });
  OnMessage("OnDrop", [this](Ref<Object> other) { OnDrop(other); });
}

void SpriteDragHoverListener::Created() {
  dragger = object()->Get<SpriteDrag>();
  // Three targets with two indicators pair nothing, but the targets still count for hovers and
  // drops.
  if (specifiedTargets.size() != specifiedTargetIndicators.size()) return;
  for (std::size_t i = 0; i < specifiedTargets.size(); ++i) {
    _specifiedTargetsIndicator[specifiedTargets[i]] = specifiedTargetIndicators[i];
  }
}

void SpriteDragHoverListener::Started() {
  dragger->OnBeginDragAction.Add(this, &SpriteDragHoverListener::OnPick);
}

void SpriteDragHoverListener::AddSpecifiedTarget(Ref<Collider> target, Ref<Object> indicator) {
  if (!target) return;
  specifiedTargets.push_back(target);
  if (indicator) _specifiedTargetsIndicator[target] = indicator;
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Object> target, bool destory) {
  if (target) RemoveSpecifiedTarget(target->Get<Collider>(), destory);
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Collider> target, bool destory) {
  if (!target) return;
  std::erase(specifiedTargets, target);
  ++removedSpecifiedTargetCount;
  _specifiedTargetsIndicator.erase(target);
  // Comes last, once the list and the map have let go of the collider.
  if (destory) Destroy(target->object());
}

void SpriteDragHoverListener::SetIndicatorVisiable(bool visible) {
  for (const Ref<Collider>& target : specifiedTargets) ShowIndicator(target, visible);
}

void SpriteDragHoverListener::HideTargetIndicator(Ref<Object> target) {
  if (target) HideTargetIndicator(target->Get<Collider>());
}

void SpriteDragHoverListener::ShowIndicator(Ref<Collider> target, bool visible) {
  const auto found = _specifiedTargetsIndicator.find(target);
  if (found != _specifiedTargetsIndicator.end() && found->second) found->second->SetActive(visible);
}

Ref<Collider> SpriteDragHoverListener::FirstTargetOf(const Colliders& hits) const {
  // The order of the hits decides, not that of the targets: hits A, B with targets B, A give A.
  const auto found = std::ranges::find_first_of(hits, specifiedTargets);
  return found == hits.end() ? Ref<Collider>() : *found;
}

void SpriteDragHoverListener::OnPick(Ref<SpriteDrag>) {
  callBack.OnPickEvent.Raise(object());
  SetIndicatorVisiable(true);
}

void SpriteDragHoverListener::OnHover(const Colliders& hits) {
  const Ref<Collider> target = FirstTargetOf(hits);
  // The drag's own collider can be among the hits, so a list without a target is normal.
  if (!target) return;
  if (target == _hoveringCollider) return callBack.OnHoverInEvent.Raise(object(), target->object());
  _hoveringCollider = target;
  callBack.OnHoverEnterEvent.Raise(object(), target->object());
  log::Debug("OnHoverEnterEvent");
}

void SpriteDragHoverListener::OnHoverOut() {
  if (!_hoveringCollider) return callBack.OnHoverOutEvent.Raise(object());
  callBack.OnHoverExitEvent.Raise(object(), _hoveringCollider->object());
  // Cleared after the exit event, which needs it; further messages over nothing then raise
  // OnHoverOutEvent.
  _hoveringCollider = {};
  log::Debug("OnHoverExitEvent");
}

void SpriteDragHoverListener::OnDrop(const Colliders& hits) {
  _isInTargetArea = false;
  // Forgotten here so that the next drag over the same target enters it anew.
  _hoveringCollider = {};
  callBack.OnDropEvent.Raise(object());
  SetIndicatorVisiable(false);
  // A drop on colliders that are not targets raises neither of the two events below.
  if (const Ref<Collider> target = FirstTargetOf(hits)) {
    callBack.OnDropInEvent.Raise(object(), target->object());
    log::Debug("OnDropInEvent");
  } else if (hits.empty()) {
    callBack.OnDropOutEvent.Raise(object());
    log::Debug("OnDropOutEvent");
  }
}

}  // namespace quillomar
