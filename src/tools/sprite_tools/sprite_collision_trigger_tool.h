#pragma once

#include "tools/sprite_tools/reusable_sprite_tool.h"

namespace quillomar {

/// A sprite that does its work when dragged over one of its targets, whose colliders are enabled
/// only while it is dragged. Only the topmost collider counts, so keep the tool's own out of the
/// drag's `dropRayCastMask`.
class SpriteCollisionTriggerTool : public ReusableSpriteTool {
 public:
  SpriteCollisionTriggerTool();

  /// Hidden from the pick-up until the tool is back.
  Ref<Object> shadow;
  Colliders cols;
  /// The hover comes only once until the tool is back, and its sound does not loop.
  bool sendHoverOnce = false;
  Event<> onHover, onBeginDrag, onEndDrag;

  /// The target that the tool is over.
  Ref<Collider> hoverCollider2D() const { return m_hoverCollider2D; }

  /// Another tool is being carried over this one, which means nothing to it.
  virtual void OnToolHover(Ref<Object>) {}
  virtual void OnToolHover(const Colliders& hits);
  virtual void OnToolHoverOut();

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;
  void OnTweenBackAction(Ref<SpriteDrag> drag) override;

  void Started() override;
  void Disabled() override;

 private:
  void EnableTargets(bool enable);

  bool m_isSendedHover = false;
  Ref<Collider> m_hoverCollider2D;
};

}  // namespace quillomar
