#pragma once

#include "engine/animation/emitter.h"
#include "tools/base_tool.h"

namespace quillomar {

/// A tool that does its work when dragged over one of its targets, as the flour does over the bowl.
/// The targets' colliders are enabled only while it is dragged.
class CollisionTriggerTool : public BaseTool {
 public:
  CollisionTriggerTool();

  /// The hover event comes at most once in a drag.
  bool sendHoverEvtOnce = false;
  /// The targets; or else every collider under `collidersContainer`.
  Colliders colliders;
  Ref<Object> collidersContainer;
  Ref<Emitter> dragingParticle, hoverParticle;

  /// Targets still to be served, and targets ever added.
  int targetColliderCount = 0;
  int totalColliderCount = 0;

  /// On each drag event over a target, and on each over no collider at all.
  Event<> onHoverCollisionsEvt, onHoverOutCollisionsEvt;
  /// In every frame between those two, whether the finger moves or not.
  Event<> onStayInCollisionsEvt;

  /// The target of the last hover.
  Ref<Collider> currentCollider() const { return m_currentCollider; }

  /// The indicator shows while the tool is dragged.
  void AddCollider(Ref<Collider> col, Ref<Object> indicator = {});
  /// `completeCallBack` is called when that was the last target.
  void RemoveCurrentCollider(const Callback& completeCallBack, bool destory);
  void RemoveTargetCollider(Ref<Collider> col, const Callback& completeCallBack, bool destory);

  virtual void OnToolHover(const Colliders& hits);
  virtual void OnToolHoverOut();

  void ResetStatus() override;
  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;

  void Started() override;
  void Tick() override;

 private:
  void EnableTargets(bool enable);

  Colliders _colliders;
  Ref<Collider> m_currentCollider;
  int m_sendCount = 0;
  bool m_isStayInTarget = false;
};

}  // namespace quillomar
