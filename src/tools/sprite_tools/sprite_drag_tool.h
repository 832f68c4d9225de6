#pragma once

#include "tools/sprite_tools/reusable_sprite_tool.h"

namespace quillomar {

/// A sprite that is simply moved about, as a spoon is stirred.
class SpriteDragTool : public ReusableSpriteTool {
 public:
  /// Optional. The tool keeps within its bounding box.
  Ref<Collider> dragZone;
  /// A step longer than this, in world units, raises `onDragMove`.
  float moveDistance = 0.02f;
  Event<> onDragMove;

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;

 private:
  Vec2 m_dragPos{0, 0};
  /// Noted at each pick-up, so the tool may change its look between drags.
  Ref<SpriteRenderer> m_sr;
  SpritePtr m_defaultSprite;
};

}  // namespace quillomar
